#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QImage>
#include <QSize>
#include <QString>
#include <functional>
#include <vector>

namespace plataforma::relatorio {

// A template the application offers ready to open, without a file: the designer shows it in
// its group with its picture and loads its stream; the first save offers its file name.
struct ReadyTemplate {
    QString name;
    QString group; // what it is made for, such as a kind of printer
    QImage picture;
    QByteArray stream;
    QString fileName; // without folder or extension
};

// What the application registers with the designer to offer its ready templates, in the order
// to show them.
using ReadyTemplateSource = std::function<std::vector<ReadyTemplate>()>;

// A picture of a template's label, its detail band as the designer draws it, on white and as
// large as fits in size; a null image when the stream is no template.
QImage labelPicture(QByteArrayView stream, QSize size);

} // namespace plataforma::relatorio
