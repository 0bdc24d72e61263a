#pragma once

#include "plataforma/relatorio/designer/ReadyTemplates.h"

#include <QDialog>

class QTreeWidget;

namespace plataforma::relatorio {

// "Modelos prontos": the application's ready templates in their groups, each with a picture of
// its label, to choose one to open.
class ReadyTemplatesDialog : public QDialog {
    Q_OBJECT

public:
    explicit ReadyTemplatesDialog(const std::vector<ReadyTemplate>& templates,
                                  QWidget* parent = nullptr);

    // The index of the chosen template in the list given; -1 while none is chosen.
    int chosen() const;

private:
    QTreeWidget* m_list;
};

} // namespace plataforma::relatorio
