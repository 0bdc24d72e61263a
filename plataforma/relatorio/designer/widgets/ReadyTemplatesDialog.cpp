/*
 * Lists the ready templates in a flat tree. Each run of consecutive templates with the same group
 * gets one bold header row, and each template is an item showing its picture and carrying its
 * index in the given vector under IndexRole. chosen() reads that index from the current item, so a
 * header row counts as no choice. The Open button's enabled state and activation by double-click
 * or Enter both go through chosen().
 */
#include "plataforma/relatorio/designer/widgets/ReadyTemplatesDialog.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace plataforma::relatorio {

using namespace Qt::StringLiterals;

namespace {

// The role that holds a template's index. Header rows never set it, which is how chosen() tells
// them apart.
constexpr int IndexRole = Qt::UserRole;

} // namespace

ReadyTemplatesDialog::ReadyTemplatesDialog(const std::vector<ReadyTemplate>& templates,
                                           QWidget* parent)
    : QDialog(parent), m_list(new QTreeWidget(this)) {
    setObjectName(u"dlgReadyTemplates"_s);
    setWindowTitle(u"Modelos prontos"_s);
    auto* note = new QLabel(u"Escolha o modelo da sua impressora e das suas etiquetas. Ele abre "
                            u"aqui sem arquivo; ao salvar, você escolhe onde guardá-lo."_s,
                            this);
    note->setWordWrap(true);
    m_list->setObjectName(u"lstReadyTemplates"_s);
    m_list->setHeaderHidden(true);
    m_list->setRootIsDecorated(false);
    m_list->setIconSize(QSize(128, 64));
    m_list->setUniformRowHeights(false);
    QTreeWidgetItem* group = nullptr;
    for (std::size_t i = 0; i < templates.size(); ++i) {
        const ReadyTemplate& ready = templates[i];
        // A new header starts only when the group differs from the previous template's. A vector
        // that is not ordered by group therefore shows the same group under two headers.
        if (!group || group->text(0) != ready.group) {
            group = new QTreeWidgetItem(m_list, {ready.group});
            // Enabled but not selectable, so the header reads as a heading and not as a choice.
            group->setFlags(Qt::ItemIsEnabled);
            QFont bold = group->font(0);
            bold.setBold(true);
            group->setFont(0, bold);
            group->setExpanded(true);
        }
        auto* item = new QTreeWidgetItem(group, {ready.name});
        item->setIcon(0, QIcon(QPixmap::fromImage(ready.picture)));
        // The vector index is stored as an int because QVariant carries it. chosen() returns it
        // unchanged, so the caller can index the same vector.
        item->setData(0, IndexRole, static_cast<int>(i));
    }
    m_list->expandAll();

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Open | QDialogButtonBox::Cancel, this);
    QPushButton* open = buttons->button(QDialogButtonBox::Open);
    open->setText(u"Abrir"_s);
    open->setObjectName(u"btnOpenReady"_s);
    // Stays disabled until a template row becomes current.
    open->setEnabled(false);
    buttons->button(QDialogButtonBox::Cancel)->setText(u"Cancelar"_s);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_list, &QTreeWidget::currentItemChanged, this,
            [this, open] { open->setEnabled(chosen() >= 0); });
    // Activating a header row does nothing; only a template row accepts the dialog.
    connect(m_list, &QTreeWidget::itemActivated, this, [this] {
        if (chosen() >= 0)
            accept();
    });

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(note);
    layout->addWidget(m_list, 1);
    layout->addWidget(buttons);
    resize(520, 640);
}

int ReadyTemplatesDialog::chosen() const {
    const QTreeWidgetItem* item = m_list->currentItem();
    // Returns -1 when no item is current, or when the current item has no IndexRole data, as with
    // a header row.
    return item && item->data(0, IndexRole).isValid() ? item->data(0, IndexRole).toInt() : -1;
}

} // namespace plataforma::relatorio
