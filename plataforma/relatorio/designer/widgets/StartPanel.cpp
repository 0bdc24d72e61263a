/*
 * Shows the start guide: a heading, a short explanation, buttons for the ready templates, for
 * opening a template file and for starting blank, and a list of recent files between them. Each
 * button only emits a signal; the panel never opens anything itself. setReadyOffered and
 * setRecentFiles can be called at any time after construction, and each one resizes the frame to
 * fit what is now shown.
 */
#include "plataforma/relatorio/designer/widgets/StartPanel.h"

#include <QCommandLinkButton>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace plataforma::relatorio {

using namespace Qt::StringLiterals;

namespace {

// Recent files beyond these belong to the File menu.
constexpr int ShownRecentFiles = 4;

} // namespace

// m_recent has no parent here; it becomes owned by the frame's layout when it is added below the
// open button.
StartPanel::StartPanel(QWidget* parent)
    : QFrame(parent), m_ready(nullptr), m_recent(new QVBoxLayout) {
    setObjectName(u"startPanel"_s);
    setFrameShape(QFrame::StyledPanel);
    setAutoFillBackground(true);
    // The selector names the object, so the white background and border apply to the frame alone
    // and not to the labels and buttons inside it.
    setStyleSheet(u"#startPanel { background: #FFFFFF; border: 1px solid #9AA7B8; }"_s);
    auto* title = new QLabel(u"<b>Para imprimir as etiquetas, abra um modelo</b>"_s, this);
    auto* text = new QLabel(u"O modelo diz onde cada informação do produto vai na etiqueta. "
                            u"Escolha um dos modelos prontos, feitos para impressoras Zebra e "
                            u"Argox e para folhas A4, ou abra um arquivo de modelo."_s,
                            this);
    text->setWordWrap(true);
    auto* ready = new QCommandLinkButton(u"Modelos prontos…"_s,
                                         u"Os modelos para cada impressora, com a figura da "
                                         u"etiqueta."_s,
                                         this);
    ready->setObjectName(u"btnStartReady"_s);
    // Kept so that setReadyOffered can hide or show this button later.
    m_ready = ready;
    auto* open = new QCommandLinkButton(u"Abrir modelo…"_s,
                                        u"Um arquivo de modelo (.rtm) salvo antes."_s, this);
    open->setObjectName(u"btnStartOpen"_s);
    auto* blank = new QPushButton(u"Começar um modelo em branco"_s, this);
    blank->setObjectName(u"btnStartBlank"_s);
    blank->setFlat(true);
    // The three buttons only forward their clicks as the panel's own signals. The receiver decides
    // what opening, choosing a ready template or dismissing means.
    connect(ready, &QAbstractButton::clicked, this, &StartPanel::readyRequested);
    connect(open, &QAbstractButton::clicked, this, &StartPanel::openRequested);
    connect(blank, &QAbstractButton::clicked, this, &StartPanel::dismissed);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(18, 14, 18, 12);
    layout->addWidget(title);
    layout->addWidget(text);
    layout->addWidget(ready);
    layout->addWidget(open);
    // The recent list sits between the open button and the blank button, and setRecentFiles
    // refills it in place.
    layout->addLayout(m_recent);
    layout->addWidget(blank, 0, Qt::AlignRight);
    // With the width fixed, the wrapped explanation decides the height, and adjustSize can then
    // recompute that height.
    setFixedWidth(440);
}

void StartPanel::setReadyOffered(bool offered) {
    m_ready->setVisible(offered);
    // Resizes the frame so that it shrinks or grows around the hidden or shown button.
    adjustSize();
}

void StartPanel::setRecentFiles(const QStringList& paths) {
    // Empties the list first, heading label included, deleting both each widget and its layout
    // item, so that repeated calls never stack old entries.
    while (QLayoutItem* item = m_recent->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    // With no paths, the heading is left out as well and the panel just shrinks.
    if (paths.isEmpty()) {
        adjustSize();
        return;
    }
    m_recent->addWidget(new QLabel(u"Modelos recentes:"_s, this));
    // Only the first four paths get a button. For example, six paths give four buttons, and the
    // rest are left to the File menu.
    for (const QString& path : paths.mid(0, ShownRecentFiles)) {
        auto* button = new QPushButton(QFileInfo(path).fileName(), this);
        button->setObjectName(u"btnStartRecent"_s);
        button->setFlat(true);
        button->setToolTip(QDir::toNativeSeparators(path));
        button->setStyleSheet(u"text-align: left; color: #1A4F9C;"_s);
        // The path is captured by value, so each button emits its own path even after the list it
        // came from is gone.
        connect(button, &QAbstractButton::clicked, this,
                [this, path] { emit recentRequested(path); });
        m_recent->addWidget(button);
    }
    adjustSize();
}

} // namespace plataforma::relatorio
