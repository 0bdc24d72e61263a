/*
 * Builds and runs the print hub, a fixed-size dialog of three stacked panels: title, three buttons
 * and hint line. acompanharMouse ties each control to a handler that the dialog's event filter
 * calls on mouse moves, so the hint shows the text of the button under the mouse and moves over
 * panels clear it. Clicks go through plataforma::reportingErrors to the designer callback, the
 * template catalogue or the help page.
 */
#include "impressao/TFConfgImpressaoHelp.h"

#include "impressao/FigurasConfgImpressao.h"
#include "modelos/TFConfigImpressaoModelo.h"
#include "plataforma/CenterOver.h"
#include "plataforma/ErrorBox.h"
#include "plataforma/Exception.h"
#include "util/ArquivoDoPrograma.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QToolButton>

namespace impressao {

namespace {

// Sizes in pixels; the button panel takes what header and footer leave, 140 − 41 − 28 = 71, room
// for the 65-high buttons placed at y 3.
constexpr int Largura = 483;
constexpr int Altura = 140;
constexpr int AlturaCabecalho = 41;
constexpr int AlturaRodape = 28;

const QString HintRelatorio =
    QStringLiteral("Utilizando a opção \"Imprimir etiquetas\" você pode criar e imprimir através "
                   "do relatório de etiquetas.");
const QString HintModelos =
    QStringLiteral("Aqui você encontra modelos de etiquetas prontos para utilização na impressão.");
const QString HintVideo = QStringLiteral("Em caso de dúvidas, assista nosso vídeo explicativo.");

// Sizes are set in pixels, not points, so the text keeps the size the fixed pixel geometry was
// laid out for.
QFont arial(int pixels, bool negrito = false) {
    QFont fonte(QStringLiteral("Arial"));
    fonte.setPixelSize(pixels);
    fonte.setBold(negrito);
    return fonte;
}

QFrame* painel(QWidget* pai, const char* nome, const QRect& posicao) {
    // Owned by pai through the Qt parent, like every widget created here.
    auto* quadro = new QFrame(pai);
    quadro->setObjectName(QLatin1String(nome));
    quadro->setFrameStyle(QFrame::NoFrame);
    quadro->setGeometry(posicao);
    return quadro;
}

QLabel* rotulo(QWidget* pai, const char* nome, const QString& texto) {
    auto* label = new QLabel(texto, pai);
    label->setObjectName(QLatin1String(nome));
    // A label is plain text: "&" is no accelerator.
    label->setTextFormat(Qt::PlainText);
    return label;
}

} // namespace

int TFConfgImpressaoHelp::AbrirConfigImpressao(MostrarDesigner ppDesigner1) {
    const QWidget* ativa = QApplication::activeWindow();
    TFConfgImpressaoHelp hub(std::move(ppDesigner1));
    plataforma::centerOver(hub, ativa);
    try {
        hub.exec();
    } catch (const plataforma::Exception&) {
        // The hub closes; what went wrong in showing it is not the operator's to read.
    }
    // Read after the try, so the caller gets a result whether or not the modal show ended in an
    // exception.
    return hub.result();
}

QUrl TFConfgImpressaoHelp::enderecoVideo() {
    return QUrl::fromLocalFile(util::arquivoDoPrograma(QStringLiteral("ajuda/index.html")));
}

TFConfgImpressaoHelp::TFConfgImpressaoHelp(MostrarDesigner ppDesigner1, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                          Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      m_ppDesigner1(std::move(ppDesigner1)) {
    setObjectName(QStringLiteral("FConfgImpressaoHelp"));
    setWindowTitle(QStringLiteral("Configurar e imprimir"));
    setFixedSize(Largura, Altura);
    setFont(arial(11));
    montarCabecalho();
    montarBotoes();
    montarRodape();
    // The dialog's own background also clears the hint.
    acompanharMouse(this, &TFConfgImpressaoHelp::FormMouseMove);
}

void TFConfgImpressaoHelp::montarCabecalho() {
    Panel1 = painel(this, "Panel1", QRect(0, 0, Largura, AlturaCabecalho));
    acompanharMouse(Panel1, &TFConfgImpressaoHelp::FormMouseMove);
    // A row of 187 dots is the rule under the title; its 561-pixel width runs past the 483-pixel
    // panel, which cuts it at the right edge.
    Label2 = rotulo(Panel1, "Label2", QString(187, u'.'));
    Label2->setGeometry(16, 28, 561, Label2->sizeHint().height());
    Label1 = rotulo(Panel1, "Label1", QStringLiteral("Configurar e imprimir"));
    Label1->setFont(arial(15, true));
    Label1->move(16, 14);
    // Sized after the bold 15-pixel font is set, so the label fits the larger text.
    Label1->adjustSize();
    // The title and its rule follow no mouse: over them the hint stays as it was, and the
    // moves Qt does not deliver to them do not reach the panel either.
}

void TFConfgImpressaoHelp::montarBotoes() {
    Panel3 = painel(this, "Panel3",
                    QRect(0, AlturaCabecalho, Largura, Altura - AlturaCabecalho - AlturaRodape));
    acompanharMouse(Panel3, &TFConfgImpressaoHelp::FormMouseMove);
    // Buttons sit at x 16, 166 and 316, each 150 wide, so they touch edge to edge and the last
    // ends at 466, 17 short of the right side.
    btnModelos = botao("btnModelos", 166, QStringLiteral("Modelos de Etiquetas"), figuraModelos(),
                       &TFConfgImpressaoHelp::btnModelosClick);
    acompanharMouse(btnModelos, &TFConfgImpressaoHelp::btnModelosMouseMove);
    btnRelatorioEtiquetas =
        botao("btnRelatorioEtiquetas", 16, QStringLiteral("Imprimir Etiquetas"),
              figuraRelatorioEtiquetas(), &TFConfgImpressaoHelp::btnRelatorioEtiquetasClick);
    acompanharMouse(btnRelatorioEtiquetas, &TFConfgImpressaoHelp::btnRelatorioEtiquetasMouseMove);
    btnVideo = botao("btnVideo", 316, QStringLiteral("Dúvidas"), figuraVideo(),
                     &TFConfgImpressaoHelp::btnVideoClick);
    acompanharMouse(btnVideo, &TFConfgImpressaoHelp::btnVideoMouseMove);
}

void TFConfgImpressaoHelp::montarRodape() {
    Panel2 = painel(this, "Panel2", QRect(0, Altura - AlturaRodape, Largura, AlturaRodape));
    acompanharMouse(Panel2, &TFConfgImpressaoHelp::FormMouseMove);
    lblHint = rotulo(Panel2, "lblHint", {});
    // The first hint takes two lines at this width; one line's height would cut the second.
    lblHint->setGeometry(18, 2, 446, 26);
    lblHint->setWordWrap(true);
    lblHint->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    acompanharMouse(lblHint, &TFConfgImpressaoHelp::FormMouseMove);
}

QToolButton* TFConfgImpressaoHelp::botao(const char* nome, int esquerda, const QString& texto,
                                         const QIcon& figura,
                                         void (TFConfgImpressaoHelp::*clique)()) {
    auto* botao = new QToolButton(Panel3);
    botao->setObjectName(QLatin1String(nome));
    botao->setGeometry(esquerda, 3, 150, 65);
    botao->setAutoRaise(true);
    // No button can take the keyboard, so Space never clicks one; with keyPressEvent this leaves
    // the close box as the only way out.
    botao->setFocusPolicy(Qt::NoFocus);
    botao->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    botao->setIcon(figura);
    botao->setIconSize(QSize(32, 32));
    botao->setText(texto);
    // The lambda captures the member pointer, so this one connect serves all three buttons.
    connect(botao, &QToolButton::clicked, this,
            plataforma::reportingErrors([this, clique] { (this->*clique)(); }));
    return botao;
}

void TFConfgImpressaoHelp::acompanharMouse(QWidget* controle,
                                           void (TFConfgImpressaoHelp::*mouseMove)()) {
    // A second call for the same control replaces its handler, since QHash::insert overwrites.
    m_mouseMove.insert(controle, mouseMove);
    controle->setMouseTracking(true);
    // Each control answers for itself: a move over a button must not reach the panel under it,
    // which clears the line.
    controle->setAttribute(Qt::WA_NoMousePropagation);
    // The dialog filters the control's own events, so eventFilter sees each move before the
    // control does.
    controle->installEventFilter(this);
}

void TFConfgImpressaoHelp::btnRelatorioEtiquetasClick() {
    m_ppDesigner1(this);
}

void TFConfgImpressaoHelp::btnModelosClick() {
    modelos::TFConfigImpressaoModelo::AbrirModelos(this);
}

void TFConfgImpressaoHelp::btnVideoClick() {
    // Without a browser, or without the page, nothing happens and nothing is said.
    QDesktopServices::openUrl(enderecoVideo());
}

void TFConfgImpressaoHelp::btnRelatorioEtiquetasMouseMove() {
    lblHint->setText(HintRelatorio);
}

void TFConfgImpressaoHelp::btnModelosMouseMove() {
    lblHint->setText(HintModelos);
}

void TFConfgImpressaoHelp::btnVideoMouseMove() {
    lblHint->setText(HintVideo);
}

void TFConfgImpressaoHelp::FormMouseMove() {
    lblHint->clear();
}

void TFConfgImpressaoHelp::keyPressEvent(QKeyEvent* evento) {
    switch (evento->key()) {
    // Accepting Escape, Return and Enter here keeps QDialog from rejecting or pressing a default
    // button; every other key goes on as usual.
    case Qt::Key_Escape:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        evento->accept();
        return;
    default:
        QDialog::keyPressEvent(evento);
    }
}

bool TFConfgImpressaoHelp::eventFilter(QObject* alvo, QEvent* evento) {
    if (evento->type() == QEvent::MouseMove) {
        // value() of an absent key is a null member pointer, so unregistered controls, such as the
        // header's labels, run nothing.
        if (const auto mouseMove = m_mouseMove.value(alvo))
            (this->*mouseMove)();
    }
    // The event always goes on, so the control still gets its own mouse move.
    return QDialog::eventFilter(alvo, evento);
}

} // namespace impressao
