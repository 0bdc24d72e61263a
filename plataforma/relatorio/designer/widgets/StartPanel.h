#pragma once

#include <QFrame>
#include <QStringList>

class QVBoxLayout;

namespace plataforma::relatorio {

// The short guide over the design sheet while it holds only the starting layout: the ways to a
// template, the ready ones and those opened lately among them.
class StartPanel : public QFrame {
    Q_OBJECT

public:
    explicit StartPanel(QWidget* parent = nullptr);

    // The files offered under "Modelos recentes", the latest first.
    void setRecentFiles(const QStringList& paths);
    // Whether the application has ready templates to offer.
    void setReadyOffered(bool offered);

signals:
    void openRequested();
    void readyRequested();
    void recentRequested(const QString& path);
    // The operator starts from the blank layout.
    void dismissed();

private:
    QWidget* m_ready;
    QVBoxLayout* m_recent;
};

} // namespace plataforma::relatorio
