/*
 * Drives the label window through real key presses, mouse clicks and modal windows, then checks
 * what reached the product table, the grid and the window's labels. Each test gets a fresh window
 * from init that is shown, active and has focus in the search box, and cleanup destroys it, so no
 * table or focus state carries over between tests. Lists are written into a temporary folder and
 * either loaded straight through CarregarLista or picked in the file dialog, where an Operador
 * types the name and records any message box. teclar and digitar send keys to whichever widget has
 * focus at that moment, so the focus left by one step decides where the next key lands.
 */
#include "app/TFEtiquet.h"
#include "lista/CarregarLista.h"
#include "lista/TabelaProdutos.h"
#include "plataforma/Application.h"
#include "plataforma/DataGrid.h"
#include "plataforma/SpinEdit.h"
#include "tests/apoio/Arquivos.h"
#include "tests/apoio/ModalAnswer.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>
#include <QToolButton>
#include <memory>

using plataforma::MemTable;

namespace {

// Grid columns, as the operator sees them.
enum Coluna { Codigo, Barras, Descricao, Qtde };

// What one message box showed, kept so a test can check its title, text and icon after the box has
// been closed with Enter.
struct Caixa {
    QString titulo;
    QString texto;
    QMessageBox::Icon icone;
};

// Answers every modal window as it comes up, the way an operator would: the
// file dialog gets the next name typed and Enter (Escape when no name is
// left), and every message box is read and closed with Enter.
class Operador {
public:
    // File names are used in order, one per file dialog. The single step returns false each time,
    // the value the scripted steps in the full-job test give for a window that is not theirs, so
    // this one step is never used up and answers every later modal window too.
    explicit Operador(QStringList arquivos = {}) : m_arquivos(std::move(arquivos)) {
        m_resposta.then(QStringLiteral("every modal window"), [this](QWidget* modal) {
            responder(modal);
            return false;
        });
    }

    // Counts every file dialog, including one cancelled with Escape because no name was left.
    int dialogos = 0;
    // In the order the boxes appeared; a test that expects no box checks this stays empty.
    QList<Caixa> caixas;

private:
    void responder(QWidget* modal) {
        if (auto* dialogo = qobject_cast<QFileDialog*>(modal)) {
            ++dialogos;
            // The dialog's own file-name field: typing there and pressing Enter accepts the dialog
            // the way the operator does, instead of calling accept directly.
            auto* nome = dialogo->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            // An Operador built with no names therefore cancels every file dialog, which is how
            // dialogoCancelado and the guard tests keep the current list.
            if (m_arquivos.isEmpty()) {
                QTest::keyClick(nome, Qt::Key_Escape);
                return;
            }
            nome->setText(m_arquivos.takeFirst());
            QTest::keyClick(nome, Qt::Key_Return);
        } else if (auto* caixa = qobject_cast<QMessageBox*>(modal)) {
            caixas << Caixa{caixa->windowTitle(), caixa->text(), caixa->icon()};
            // Enter goes to the widget holding focus inside the box, normally its default button;
            // when nothing in the box has focus the box itself receives the key.
            QTest::keyClick(caixa->focusWidget() ? caixa->focusWidget() : caixa, Qt::Key_Return);
        }
    }

    // Consumed from the front by takeFirst, one name per file dialog.
    QStringList m_arquivos;
    ModalAnswer m_resposta{ModalAnswer::Script{}};
};

// Counts the F3 presses that reach a control after the window has seen them.
class EspiaoF3 : public QObject {
public:
    // The filter sits on the control itself, so only presses actually delivered to that control
    // are counted; a press taken before reaching it would leave vezes at 0.
    explicit EspiaoF3(QObject* controle) { controle->installEventFilter(this); }
    int vezes = 0;

protected:
    bool eventFilter(QObject*, QEvent* evento) override {
        if (evento->type() == QEvent::KeyPress &&
            static_cast<QKeyEvent*>(evento)->key() == Qt::Key_F3)
            ++vezes;
        // Returning false lets the press go on to the control; the spy only counts and never
        // consumes.
        return false;
    }
};

// The target is looked up at call time, so after a click or a focus change the key follows the new
// focus, for example into a cell editor opened by the previous key.
void teclar(Qt::Key tecla, Qt::KeyboardModifiers modificadores = Qt::NoModifier) {
    QTest::keyClick(QApplication::focusWidget(), tecla, modificadores);
}

// Each character is one key click converted with toLatin1, so only Latin-1 text can be typed; the
// first character typed on a grid cell opens its editor and the rest go into it.
void digitar(const QString& texto) {
    for (const QChar c : texto)
        QTest::keyClick(QApplication::focusWidget(), c.toLatin1());
}

} // namespace

class TestTFEtiquet : public QObject {
    Q_OBJECT

private:
    PastaTemporaria m_pasta;
    // Recreated in init and reset in cleanup, so each test starts with a closed, empty product
    // table.
    std::unique_ptr<TFEtiquet> m_janela;

    // Aborts the whole run with qFatal when no child has that object name, since every later step
    // would dereference the missing control.
    template <typename Controle> Controle* controle(const char* nome) const {
        auto* achado = m_janela->findChild<Controle*>(QLatin1String(nome));
        if (!achado)
            qFatal("no control %s", nome);
        return achado;
    }
    plataforma::DataGrid* grade() const { return controle<plataforma::DataGrid>("GridSelecao"); }
    QLineEdit* caixaBusca() const { return controle<QLineEdit>("Edit1"); }
    // A reference to the window's own product table, so tests can move, edit and post rows exactly
    // where the grid reads them.
    MemTable& tabela() const { return m_janela->MemTable2; }

    // The header line is skipped on load. The fifth field of each line is the value the summary
    // test calls preco, and the field after the four zeros is the quantity, so the rows load with
    // quantities 1, 2 and 3. The bar codes 0789, 789 and 7891 all contain 789, but only row 1's is
    // exactly 789.
    QString listaDeTres() {
        return m_pasta.gravar(QStringLiteral("tres.csv"),
                              "codigo;descricao\r\n"
                              "1;Dipirona 500mg;Lab A;0789;10;0;0;0;1;\r\n"
                              "2;Gaze;Lab B;789;5;0;0;0;2;\r\n"
                              "3;Dipirona gotas;Lab A;7891;8;0;0;0;3;\r\n");
    }
    // Loads as the button does, without its dialog; the grid catches up once
    // the events are processed, as it does before the operator's next key.
    void carregarTres() {
        lista::CarregarLista(tabela(), listaDeTres());
        // Row 0 becomes current, the position that the tests' cell indices and searches start
        // from.
        tabela().first();
        QCoreApplication::processEvents();
    }
    // Returns -1 when the cell holds no qint32, for example an emptied quantity stored as
    // std::monostate, so a comparison with a real count fails instead of reading a wrong value.
    qint32 quantidade(int linha) const {
        const plataforma::FieldValue celula =
            tabela().value(linha, tabela().fieldIndex(lista::CQTDE));
        const auto* valor = std::get_if<qint32>(&celula);
        return valor ? *valor : -1;
    }
    // The text as the grid would show it; loaded descriptions come out in capitals, for example
    // GAZE and DOIS.
    QString descricao(int linha) const {
        return tabela().displayText(linha, tabela().fieldIndex(lista::CDESCRICAO));
    }

private slots:
    void init();
    void cleanup();
    void titulo();
    void antesDaPrimeiraCarga();
    void f3Carrega_data();
    void f3Carrega();
    void ultimaLinhaLidaAVista();
    void f3ComEditorAberto();
    void botaoCarregaEGuardaONome();
    void dialogoNaoDeixaSugestoes();
    void dialogoCancelado();
    void arquivoQueNaoAbreMantemALista();
    void ctrlDeleteEngolido_data();
    void ctrlDeleteEngolido();
    void inclusaoRecusada_data();
    void inclusaoRecusada();
    void tabEntreCelulasEditaveis();
    void letraNaQuantidade();
    void quantidadeDigitada();
    void quantidadeApagada();
    void quantidadeInvalida();
    void quantidadeSubstituida_data();
    void quantidadeSubstituida();
    void quantidadeInvalidaFicaNaLinha_data();
    void quantidadeInvalidaFicaNaLinha();
    void descricaoMinuscula();
    void mensagensDeGuarda_data();
    void mensagensDeGuarda();
    void resumoDaCarga();
    void busca_data();
    void busca();
    void navegacao();
    void alterarLinear_data();
    void alterarLinear();
    void ordemDeTabulacao();
    void aceleradores();
};

// The window has to be active, not only shown, for key clicks and focus changes to behave as for
// an operator; the search box gets the focus that tests pressing F3 without setting focus rely on.
void TestTFEtiquet::init() {
    m_janela = std::make_unique<TFEtiquet>();
    m_janela->show();
    QApplication::setActiveWindow(m_janela.get());
    QVERIFY(QTest::qWaitForWindowActive(m_janela.get()));
    caixaBusca()->setFocus();
}

void TestTFEtiquet::cleanup() {
    m_janela.reset();
}

void TestTFEtiquet::titulo() {
    QCOMPARE(m_janela->windowTitle(),
             "Impressão de Etiquetas de Gôndola (Quorvia) - Versão: 1.0.0.1");
    QCOMPARE(m_janela->size(), QSize(811, 571));
    // Equal minimum and maximum sizes keep the window from being resized.
    QCOMPARE(m_janela->minimumSize(), m_janela->maximumSize());
}

void TestTFEtiquet::antesDaPrimeiraCarga() {
    // Before any load the grid is empty but its headers already exist.
    QCOMPARE(grade()->model()->rowCount(), 0);
    QCOMPARE(grade()->model()->headerData(Descricao, Qt::Horizontal).toString(), "Descrição");
    grade()->setFocus();
    // Insert, Down and a typed digit are all keys that could add or edit a row; none of them may
    // open the table.
    teclar(Qt::Key_Insert);
    teclar(Qt::Key_Down);
    digitar(QStringLiteral("5"));
    QVERIFY(!tabela().isOpen());
    QCOMPARE(grade()->model()->rowCount(), 0);
}

// Eight rows: each of the four F3 variants, pressed once in the search box and once in a grid
// cell.
void TestTFEtiquet::f3Carrega_data() {
    QTest::addColumn<bool>("naGrade");
    QTest::addColumn<Qt::KeyboardModifiers>("modificadores");
    const std::pair<const char*, Qt::KeyboardModifiers> teclas[] = {
        {"F3", Qt::NoModifier},
        {"Shift+F3", Qt::ShiftModifier},
        {"Ctrl+F3", Qt::ControlModifier},
        {"Alt+F3", Qt::AltModifier},
    };
    for (const auto& [nome, modificadores] : teclas) {
        QTest::addRow("search-box-%s", nome) << false << modificadores;
        QTest::addRow("grid-cell-%s", nome) << true << modificadores;
    }
}

void TestTFEtiquet::f3Carrega() {
    QFETCH(bool, naGrade);
    QFETCH(Qt::KeyboardModifiers, modificadores);
    // In the grid case a list is already loaded, so the check also shows a new file replaces it:
    // three rows become two.
    if (naGrade) {
        carregarTres();
        grade()->setFocus();
        grade()->setCurrentIndex(grade()->model()->index(1, Descricao));
    }
    QWidget* foco = QApplication::focusWidget();
    QCOMPARE(foco, naGrade ? static_cast<QWidget*>(grade()) : caixaBusca());
    // The header line h is skipped and short lines are accepted, giving rows 10/UM and 20/DOIS.
    const QString arquivo = m_pasta.gravar(QStringLiteral("dois.csv"), "h\n10;Um\n20;Dois\n");

    EspiaoF3 espiao(foco);
    Operador operador({arquivo});
    // The press goes to the focused control; the window must open exactly one dialog and the
    // control must still receive the press once.
    QTest::keyClick(foco, Qt::Key_F3, modificadores);

    QCOMPARE(operador.dialogos, 1);
    QCOMPARE(tabela().rowCount(), 2);
    QCOMPARE(descricao(1), "DOIS");
    // After a load the current row is the last row read.
    QCOMPARE(tabela().currentRow(), 1);
    QCOMPARE(espiao.vezes, 1);
    QVERIFY(operador.caixas.isEmpty());
}

void TestTFEtiquet::ultimaLinhaLidaAVista() {
    QByteArray conteudo = "h\n";
    // 200 rows are more than the grid shows at once, so the last row read has to be scrolled into
    // view, not only made current.
    for (int codigo = 1; codigo <= 200; ++codigo)
        conteudo += QByteArray::number(codigo) + ";Produto\n";
    Operador operador({m_pasta.gravar(QStringLiteral("longa.csv"), conteudo)});
    teclar(Qt::Key_F3);
    QCOMPARE(tabela().currentRow(), 199);
    // Retried because the grid follows the table's current row through events processed after the
    // load.
    QTRY_COMPARE(grade()->currentIndex().row(), 199);
    QVERIFY(grade()->viewport()->rect().contains(grade()->visualRect(grade()->currentIndex())));
}

void TestTFEtiquet::f3ComEditorAberto() {
    carregarTres();
    grade()->setFocus();
    grade()->setCurrentIndex(grade()->model()->index(0, Qtde));
    // Typing 7 opens an editor on row 0's quantity and leaves the value uncommitted while F3 is
    // pressed.
    digitar(QStringLiteral("7"));
    QVERIFY(grade()->isAncestorOf(QApplication::focusWidget()));

    Operador operador({m_pasta.gravar(QStringLiteral("um.csv"), "h\n10;Um\n")});
    teclar(Qt::Key_F3);
    QCOMPARE(operador.dialogos, 1);
    QCOMPARE(tabela().rowCount(), 1);
    QCOMPARE(quantidade(0), 1);
}

void TestTFEtiquet::botaoCarregaEGuardaONome() {
    const QString arquivo = listaDeTres();
    {
        // The braces end this Operador before the second click, so only the ModalAnswer below sees
        // the second dialog.
        Operador operador({arquivo});
        controle<QToolButton>("bRestaurarLista")->click();
        QCOMPARE(operador.dialogos, 1);
    }
    QCOMPARE(tabela().rowCount(), 3);

    QString oferecido;
    ModalAnswer aberto(nullptr, [&oferecido](QWidget* modal) {
        auto* dialogo = qobject_cast<QFileDialog*>(modal);
        QVERIFY(dialogo);
        oferecido = dialogo->selectedFiles().value(0);
        dialogo->reject();
    });
    controle<QToolButton>("bRestaurarLista")->click();
    // The second dialog opens already pointing at the file last loaded.
    QCOMPARE(oferecido, arquivo);
}

// A name typed in the file dialog brings up its list of suggestions; once the list is loaded
// nothing of the dialog stays over the grid, and the arrow keys move the grid again.
void TestTFEtiquet::dialogoNaoDeixaSugestoes() {
    const QString arquivo = listaDeTres();
    // A second file sharing the prefix tres gives the dialog's completer more than one name to
    // offer.
    m_pasta.gravar(QStringLiteral("tres-copia.csv"), "h\n1;Um\n");
    bool sugeriu = false;
    ModalAnswer aberto(nullptr, [&](QWidget* modal) {
        auto* dialogo = qobject_cast<QFileDialog*>(modal);
        QVERIFY(dialogo);
        auto* nome = dialogo->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        nome->clear();
        // Removes the five characters of s.csv, so the typed path ends in tre and matches both
        // tres.csv and tres-copia.csv.
        QTest::keyClicks(nome, arquivo.chopped(QStringLiteral("s.csv").size()));
        const auto listaVisivel = [nome] {
            return nome->completer() && nome->completer()->popup()->isVisible();
        };
        // The folder is read in the background; a test that never sees the list still ends the
        // dialog, and fails below.
        for (int espera = 0; espera < 200 && !listaVisivel(); ++espera)
            QTest::qWait(50);
        sugeriu = listaVisivel();
        QTest::keyClicks(nome, QStringLiteral("s.csv"));
        QTest::keyClick(nome, Qt::Key_Return);
        // If Enter only closed the suggestion list, the dialog is accepted here so the test can go
        // on and fail on its own checks.
        if (dialogo->isVisible())
            static_cast<QDialog*>(dialogo)->accept();
    });
    teclar(Qt::Key_F3);
    QVERIFY(sugeriu);
    QCOMPARE(tabela().rowCount(), 3);
    // Gives a leftover popup time to show before checking that none is left.
    QTest::qWait(300);
    QCOMPARE(QApplication::activePopupWidget(), nullptr);
    // Every visible top-level widget must be the main window; the failure message names the class
    // of any other one.
    for (const QWidget* janela : QApplication::topLevelWidgets())
        QVERIFY2(!janela->isVisible() || janela == m_janela.get(),
                 qPrintable(janela->metaObject()->className()));
    // Activation may not come back by itself after the dialog, so it is set again before the focus
    // and key checks.
    QApplication::setActiveWindow(m_janela.get());
    grade()->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), grade());
    tabela().first();
    QTRY_COMPARE(grade()->currentIndex().row(), 0);
    // The table moves from row 0 to 1 only if Down reaches the grid rather than something the
    // dialog left behind.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    QCOMPARE(tabela().currentRow(), 1);
}

void TestTFEtiquet::dialogoCancelado() {
    carregarTres();
    // No names, so the dialog is cancelled with Escape and the three loaded rows stay.
    Operador operador;
    teclar(Qt::Key_F3);
    QCOMPARE(operador.dialogos, 1);
    QCOMPARE(tabela().rowCount(), 3);
}

void TestTFEtiquet::arquivoQueNaoAbreMantemALista() {
    carregarTres();
    // Row 0's quantity is set to 9 straight on the table, to show that a failed load keeps edits
    // as well as rows.
    tabela().edit();
    tabela().setInteger(lista::CQTDE, 9);
    tabela().post();

    // Names a file that was never written, so opening it fails.
    Operador operador({m_pasta.filePath(QStringLiteral("nao-existe.csv"))});
    teclar(Qt::Key_F3);
    QTRY_COMPARE(operador.caixas.size(), 1);
    QCOMPARE(operador.caixas[0].texto, "I/O error 104.");
    // The title is the application name, which here is the test executable's.
    QCOMPARE(operador.caixas[0].titulo, "tst_tfetiquet");
    QCOMPARE(operador.caixas[0].icone, QMessageBox::Critical);
    QCOMPARE(tabela().rowCount(), 3);
    QCOMPARE(quantidade(0), 9);

    // Down on the last row still must not append a row after the failed load.
    grade()->setCurrentIndex(grade()->model()->index(2, Descricao));
    QTest::keyClick(grade(), Qt::Key_Down);
    QCOMPARE(tabela().rowCount(), 3);
}

void TestTFEtiquet::ctrlDeleteEngolido_data() {
    QTest::addColumn<Qt::KeyboardModifiers>("modificadores");
    QTest::newRow("ctrl") << Qt::KeyboardModifiers(Qt::ControlModifier);
    // Ctrl+Delete with and without Shift; neither may delete anything.
    QTest::newRow("ctrl-shift") << (Qt::ControlModifier | Qt::ShiftModifier);
}

void TestTFEtiquet::ctrlDeleteEngolido() {
    QFETCH(Qt::KeyboardModifiers, modificadores);
    carregarTres();
    grade()->setFocus();
    grade()->setCurrentIndex(grade()->model()->index(1, Codigo));
    Operador operador;
    // With the grid focused the key neither deletes row 1 (GAZE stays) nor raises a confirmation
    // box.
    teclar(Qt::Key_Delete, modificadores);
    QCOMPARE(tabela().rowCount(), 3);
    QCOMPARE(descricao(1), "GAZE");

    // Not even the search box deletes a word with it.
    caixaBusca()->setText(QStringLiteral("gaze esteril"));
    caixaBusca()->setFocus();
    caixaBusca()->setCursorPosition(0);
    teclar(Qt::Key_Delete, modificadores);
    QCOMPARE(caixaBusca()->text(), "gaze esteril");
    // Waits so that a box shown a little later would still be recorded before the check.
    QTest::qWait(50);
    QVERIFY(operador.caixas.isEmpty());
}

void TestTFEtiquet::inclusaoRecusada_data() {
    QTest::addColumn<Qt::Key>("tecla");
    QTest::newRow("insert") << Qt::Key_Insert;
    // The two ways a grid would add a row: Insert, and Down on the last row.
    QTest::newRow("down-on-last-row") << Qt::Key_Down;
}

void TestTFEtiquet::inclusaoRecusada() {
    QFETCH(Qt::Key, tecla);
    carregarTres();
    grade()->setFocus();
    grade()->setCurrentIndex(grade()->model()->index(2, Qtde));
    Operador operador;
    teclar(tecla);
    // Gives a deferred insertion or box time to happen before the checks.
    QTest::qWait(50);
    QCOMPARE(tabela().rowCount(), 3);
    QCOMPARE(grade()->model()->rowCount(), 3);
    QCOMPARE(tabela().currentRow(), 2);
    QVERIFY(operador.caixas.isEmpty());
}

void TestTFEtiquet::tabEntreCelulasEditaveis() {
    carregarTres();
    grade()->setFocus();
    // Starts on row 1's code; the first Tab lands on Descricao, skipping Barras, so the cycle is
    // Descricao, Qtde, then the next row's Descricao.
    grade()->setCurrentIndex(grade()->model()->index(1, Codigo));
    const auto celula = [this] {
        return std::pair(grade()->currentIndex().row(), grade()->currentIndex().column());
    };
    teclar(Qt::Key_Tab);
    QCOMPARE(celula(), std::pair(1, int(Descricao)));
    teclar(Qt::Key_Tab);
    QCOMPARE(celula(), std::pair(1, int(Qtde)));
    teclar(Qt::Key_Tab);
    QCOMPARE(celula(), std::pair(2, int(Descricao)));
    // Shift+Tab crosses back over the row boundary to the previous row's Qtde.
    teclar(Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(celula(), std::pair(1, int(Qtde)));
    teclar(Qt::Key_Tab);
    teclar(Qt::Key_Tab);
    teclar(Qt::Key_Tab);
    // From (1, Qtde) three Tabs go to (2, Descricao), (2, Qtde) and then stay on (2, Qtde): Tab on
    // the last editable cell neither wraps nor adds a row.
    QCOMPARE(celula(), std::pair(2, int(Qtde)));
    QCOMPARE(tabela().rowCount(), 3);
}

void TestTFEtiquet::letraNaQuantidade() {
    carregarTres();
    grade()->setFocus();
    grade()->setCurrentIndex(grade()->model()->index(0, Qtde));
    digitar(QStringLiteral("a"));
    teclar(Qt::Key_Down);
    QCOMPARE(tabela().currentRow(), 1);
    // The letter is not taken as a quantity: Down still moves to row 1, row 0 keeps its 1, and no
    // box comes up.
    QCOMPARE(quantidade(0), 1);
}

void TestTFEtiquet::quantidadeDigitada() {
    carregarTres();
    grade()->setFocus();
    grade()->setCurrentIndex(grade()->model()->index(0, Qtde));
    digitar(QStringLiteral("12"));
    teclar(Qt::Key_Down);
    // Typing on the cell replaces the loaded 1 with 12; retried because the commit caused by Down
    // may land after the key returns.
    QTRY_COMPARE(quantidade(0), 12);
    QCOMPARE(tabela().currentRow(), 1);
}

void TestTFEtiquet::quantidadeApagada() {
    carregarTres();
    grade()->setFocus();
    grade()->setCurrentIndex(grade()->model()->index(1, Qtde));
    Operador operador;
    // F2 opens the editor keeping the text, then Ctrl+A and Backspace empty it.
    teclar(Qt::Key_F2);
    teclar(Qt::Key_A, Qt::ControlModifier);
    teclar(Qt::Key_Backspace);
    teclar(Qt::Key_Down);
    // An emptied quantity is stored as no value (std::monostate), not 0, and shows as an empty
    // cell without any error box.
    QTRY_VERIFY(std::holds_alternative<std::monostate>(
        tabela().value(1, tabela().fieldIndex(lista::CQTDE))));
    QCOMPARE(grade()->model()->index(1, Qtde).data().toString(), QString());
    QVERIFY(operador.caixas.isEmpty());
}

void TestTFEtiquet::quantidadeInvalida() {
    carregarTres();
    grade()->setFocus();
    grade()->setCurrentIndex(grade()->model()->index(1, Qtde));
    Operador operador;
    // 1-2 is refused when committed with Enter; exactly one box is recorded.
    digitar(QStringLiteral("1-2"));
    teclar(Qt::Key_Return);
    QTRY_COMPARE(operador.caixas.size(), 1);
    // No full stop after a closing quote.
    QCOMPARE(operador.caixas[0].texto, "'1-2' is not a valid integer value for field 'CQTDE'");
    // Row 1 keeps the 2 it was loaded with.
    QCOMPARE(quantidade(1), 2);
}

void TestTFEtiquet::quantidadeSubstituida_data() {
    QTest::addColumn<QString>("entrada");
    QTest::newRow("tab-after-editing-the-description") << "tab-depois-de-editar";
    QTest::newRow("tab") << "tab";
    QTest::newRow("double-click") << "clique-duplo";
    QTest::newRow("typing-on-the-cell") << "digitando";
}

// However the operator enters the quantity cell, the number typed replaces the old one.
void TestTFEtiquet::quantidadeSubstituida() {
    QFETCH(QString, entrada);
    carregarTres();
    grade()->setFocus();
    grade()->setCurrentIndex(grade()->model()->index(0, Descricao));
    // Edits the description first, so this single Tab both commits the text and moves to the
    // quantity.
    if (entrada == QLatin1String("tab-depois-de-editar")) {
        teclar(Qt::Key_F2);
        teclar(Qt::Key_End);
        digitar(QStringLiteral(" X"));
        teclar(Qt::Key_Tab);
    } else if (entrada == QLatin1String("tab")) {
        teclar(Qt::Key_Tab);
    } else if (entrada == QLatin1String("clique-duplo")) {
        // The single click makes the cell current, and the double click then opens its editor.
        const QRect celula = grade()->visualRect(grade()->model()->index(0, Qtde));
        QTest::mouseClick(grade()->viewport(), Qt::LeftButton, {}, celula.center());
        QTest::mouseDClick(grade()->viewport(), Qt::LeftButton, {}, celula.center());
    } else {
        grade()->setCurrentIndex(grade()->model()->index(0, Qtde));
    }
    // Lets the grid finish moving to the cell before checking where it is.
    QCoreApplication::processEvents();
    QCOMPARE(grade()->currentIndex(), grade()->model()->index(0, Qtde));
    // A single 4 must replace the loaded 1, not be appended to it to make 14.
    digitar(QStringLiteral("4"));
    QCoreApplication::processEvents();
    teclar(Qt::Key_Down);
    QTRY_COMPARE(quantidade(0), 4);
    if (entrada == QLatin1String("tab-depois-de-editar"))
        QCOMPARE(descricao(0), "DIPIRONA 500MG X");
}

void TestTFEtiquet::quantidadeInvalidaFicaNaLinha_data() {
    QTest::addColumn<Qt::Key>("saida");
    QTest::newRow("down") << Qt::Key_Down;
    QTest::newRow("up") << Qt::Key_Up;
    QTest::newRow("tab") << Qt::Key_Tab;
}

// The refused text stays in the cell's editor, on its row, to be corrected there.
void TestTFEtiquet::quantidadeInvalidaFicaNaLinha() {
    QFETCH(Qt::Key, saida);
    carregarTres();
    grade()->setFocus();
    grade()->setCurrentIndex(grade()->model()->index(1, Qtde));
    Operador operador;
    digitar(QStringLiteral("1-2"));
    // Down, Up and Tab all commit the text and are all refused the same way.
    teclar(saida);
    QTRY_COMPARE(operador.caixas.size(), 1);
    QCOMPARE(operador.caixas[0].texto, "'1-2' is not a valid integer value for field 'CQTDE'");
    QCOMPARE(tabela().currentRow(), 1);
    // After the refusal the current row and cell are still where the value was typed.
    QCOMPARE(grade()->currentIndex(), grade()->model()->index(1, Qtde));
    // The window system gives the window back its activation once the box has gone.
    QApplication::setActiveWindow(m_janela.get());
    // Retried because focus returns to the editor only once the window is active again.
    QTRY_VERIFY(qobject_cast<QLineEdit*>(QApplication::focusWidget()));
    QCOMPARE(qobject_cast<QLineEdit*>(QApplication::focusWidget())->text(), "1-2");

    // Correcting the text to 3 commits without a second box, so the count stays at 1.
    teclar(Qt::Key_A, Qt::ControlModifier);
    digitar(QStringLiteral("3"));
    teclar(Qt::Key_Down);
    QTRY_COMPARE(quantidade(1), 3);
    QCOMPARE(operador.caixas.size(), 1);
}

void TestTFEtiquet::descricaoMinuscula() {
    carregarTres();
    grade()->setFocus();
    grade()->setCurrentIndex(grade()->model()->index(0, Descricao));
    teclar(Qt::Key_F2);
    teclar(Qt::Key_A, Qt::ControlModifier);
    digitar(QStringLiteral("gaze esteril"));
    teclar(Qt::Key_Down);
    // Text typed into the description is kept in lower case, whereas loaded descriptions show in
    // capitals.
    QTRY_COMPARE(descricao(0), "gaze esteril");
}

void TestTFEtiquet::mensagensDeGuarda_data() {
    QTest::addColumn<QString>("acao");
    QTest::addColumn<QString>("mensagem");
    // Two actions that need a loaded list, each with its own warning text.
    QTest::newRow("search") << "busca"
                            << "Carregue a lista de produtos antes de efetuar a busca.";
    QTest::newRow("bulk-quantity") << "alterar"
                                   << "Nenhuma lista de produtos foi carregada.";
}

void TestTFEtiquet::mensagensDeGuarda() {
    QFETCH(QString, acao);
    QFETCH(QString, mensagem);
    Operador operador;
    if (acao == QLatin1String("busca")) {
        caixaBusca()->setText(QStringLiteral("dip"));
        QTest::keyClick(caixaBusca(), Qt::Key_Return);
    } else {
        controle<QToolButton>("SpeedButton2")->click();
    }
    // Exactly one information box titled Atenção, and the table stays closed.
    QCOMPARE(operador.caixas.size(), 1);
    QCOMPARE(operador.caixas[0].titulo, "Atenção");
    QCOMPARE(operador.caixas[0].texto, mensagem);
    QCOMPARE(operador.caixas[0].icone, QMessageBox::Information);
    QVERIFY(!tabela().isOpen());
}

// After a load the window says what came in, keeps the total of labels up to date, and marks
// the values that did not read where they are.
void TestTFEtiquet::resumoDaCarga() {
    // The summary stays empty until a list is loaded.
    QCOMPARE(controle<QLabel>("lblResumo")->text(), QString());
    const QString arquivo =
        m_pasta.gravar(QStringLiteral("ilegiveis.csv"), "codigo;descricao\r\n"
                                                        "1;Dipirona;Lab A;0789;10;0;0;0;1;\r\n"
                                                        "2;Gaze;Lab B;789;5.o;0;0;0;dois;\r\n"
                                                        "3;Soro;Lab C;7891;8;0;0;0;3;\r\n");
    Operador operador({arquivo});
    controle<QToolButton>("bRestaurarLista")->click();
    QCOMPARE(operador.dialogos, 1);
    // 5 labels = 1 + 1 + 3: the row whose quantity could not be read still counts as 1.
    QCOMPARE(controle<QLabel>("lblResumo")->text(),
             "ilegiveis.csv: 3 produtos, 5 etiquetas, 2 valores ilegíveis (em destaque).");

    const QAbstractItemModel* modelo = grade()->model();
    QTRY_COMPARE(modelo->rowCount(), 3);
    const QModelIndex qtde = modelo->index(1, Qtde);
    QCOMPARE(qtde.data(Qt::ToolTipRole).toString(),
             "Linha 3 do arquivo: \"dois\" não pôde ser lido.");
    // Column 4, after the enum's four columns, is the cell read from 5.o.
    const QModelIndex preco = modelo->index(1, 4);
    QCOMPARE(preco.data(Qt::ToolTipRole).toString(),
             "Linha 3 do arquivo: \"5.o\" não pôde ser lido.");
    // Both unreadable cells share one background, and it differs from a normal quantity cell's.
    const QColor tinta = qtde.data(Qt::BackgroundRole).value<QColor>();
    QCOMPARE(preco.data(Qt::BackgroundRole).value<QColor>(), tinta);
    QVERIFY(tinta != modelo->index(0, Qtde).data(Qt::BackgroundRole).value<QColor>());
    QVERIFY(!modelo->index(0, 4).data(Qt::ToolTipRole).isValid() ||
            modelo->index(0, 4).data(Qt::ToolTipRole).toString().isEmpty());

    // Row 2's quantity 3 becomes 10, so the total becomes 1 + 1 + 10 = 12 without a reload.
    tabela().moveTo(2);
    tabela().edit();
    tabela().setInteger(lista::CQTDE, 10);
    tabela().post();
    QTRY_COMPARE(controle<QLabel>("lblResumo")->text(),
                 "ilegiveis.csv: 3 produtos, 12 etiquetas, 2 valores ilegíveis (em destaque).");
}

void TestTFEtiquet::busca_data() {
    QTest::addColumn<QString>("texto");
    QTest::addColumn<int>("linha");
    QTest::addColumn<bool>("gradeComFoco");
    QTest::addColumn<QString>("aviso");
    // dipirona g matches only Dipirona gotas (row 2); 789 is row 1's bar code exactly, though rows
    // 0 and 2 contain it; xarope matches nothing; a blank search keeps the focus in the box.
    QTest::newRow("description") << "dipirona g" << 2 << true << QString();
    QTest::newRow("bar-code") << "789" << 1 << true << QString();
    QTest::newRow("not-found") << "xarope" << 0 << true << "Produto não encontrado.";
    QTest::newRow("blank") << "  " << 0 << false << QString();
}

void TestTFEtiquet::busca() {
    QFETCH(QString, texto);
    QFETCH(int, linha);
    QFETCH(bool, gradeComFoco);
    carregarTres();
    // Starts on the last row, so a search must move the current row to reach row 0 or row 1.
    tabela().last();
    caixaBusca()->setText(texto);
    QTest::keyClick(caixaBusca(), Qt::Key_Return);
    QCOMPARE(tabela().currentRow(), linha);
    QCOMPARE(grade()->currentIndex().row(), linha);
    // Found and not-found searches both pass focus to the grid; a blank search leaves it in the
    // box.
    QCOMPARE(QApplication::focusWidget() == grade(), gradeComFoco);
    // The box keeps the typed text after the search.
    QCOMPARE(caixaBusca()->text(), texto);
    QFETCH(QString, aviso);
    QCOMPARE(controle<QLabel>("lblBusca")->text(), aviso);
    if (!gradeComFoco)
        return;
    // The number typed next is the quantity of the product found.
    QCOMPARE(grade()->currentIndex().column(), int(Qtde));
    digitar(QStringLiteral("5"));
    // Typing a quantity clears the not-found notice.
    QCOMPARE(controle<QLabel>("lblBusca")->text(), QString());
    teclar(Qt::Key_Down);
    // Down commits the typed 5 on the row the search landed on.
    QTRY_COMPARE(quantidade(linha), 5);
}

void TestTFEtiquet::navegacao() {
    auto* anterior = controle<QToolButton>("sbAnterior");
    auto* proximo = controle<QToolButton>("sbProximo");
    Operador operador;
    // Without a list the next button does nothing, not even a message box.
    proximo->click();
    QVERIFY(!tabela().isOpen());

    carregarTres();
    // Previous on row 0 stays on 0, and next on the last row stays on 2.
    anterior->click();
    QCOMPARE(tabela().currentRow(), 0);
    proximo->click();
    proximo->click();
    QCOMPARE(tabela().currentRow(), 2);
    QCOMPARE(grade()->currentIndex().row(), 2);
    proximo->click();
    QCOMPARE(tabela().currentRow(), 2);
    anterior->click();
    QCOMPARE(tabela().currentRow(), 1);
    QVERIFY(operador.caixas.isEmpty());
}

void TestTFEtiquet::alterarLinear_data() {
    QTest::addColumn<QString>("texto");
    QTest::addColumn<qint32>("esperada");
    QTest::newRow("number") << "5" << 5;
    QTest::newRow("zero") << "0" << 0;
    // An emptied field sets every quantity to 0.
    QTest::newRow("cleared") << "" << 0;
}

void TestTFEtiquet::alterarLinear() {
    QFETCH(QString, texto);
    QFETCH(qint32, esperada);
    carregarTres();
    tabela().last();
    auto* linear = controle<plataforma::SpinEdit>("AltLinear");
    linear->setFocus();
    // Ctrl+A and Backspace empty the spin edit first, so only texto is left in it.
    teclar(Qt::Key_A, Qt::ControlModifier);
    teclar(Qt::Key_Backspace);
    digitar(texto);
    controle<QToolButton>("SpeedButton2")->click();
    // Every row gets the value, the table goes back to row 0, and table controls are enabled again
    // after the bulk change.
    for (int linha = 0; linha < 3; ++linha)
        QCOMPARE(quantidade(linha), esperada);
    QCOMPARE(tabela().currentRow(), 0);
    QCOMPARE(grade()->currentIndex().row(), 0);
    QVERIFY(!tabela().controlsDisabled());
}

void TestTFEtiquet::ordemDeTabulacao() {
    auto* linear = controle<plataforma::SpinEdit>("AltLinear");
    linear->setFocus();
    // Tab goes from AltLinear to the search box; backwards it goes search box, AltLinear, grid.
    teclar(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), caixaBusca());
    teclar(Qt::Key_Backtab, Qt::ShiftModifier);
    // Focus lands in the spin edit's inner editor, hence isAncestorOf instead of a direct
    // comparison.
    QVERIFY(linear->isAncestorOf(QApplication::focusWidget()));
    teclar(Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), grade());
}

void TestTFEtiquet::aceleradores() {
    carregarTres();
    // Alt+L moves focus into AltLinear; Alt+A below triggers the apply button.
    teclar(Qt::Key_L, Qt::AltModifier);
    QVERIFY(controle<plataforma::SpinEdit>("AltLinear")->isAncestorOf(QApplication::focusWidget()));
    teclar(Qt::Key_A, Qt::ControlModifier);
    digitar(QStringLiteral("4"));
    // The button shows itself pressed for a moment before it acts.
    teclar(Qt::Key_A, Qt::AltModifier);
    QTRY_COMPARE(quantidade(0), 4);
    // The bulk change reached the last row as well as the first.
    QCOMPARE(quantidade(2), 4);
}

int main(int argc, char** argv) {
    // Built by hand rather than with QTEST_MAIN, so the test runs under plataforma::Application.
    plataforma::Application app(argc, argv);
    TestTFEtiquet teste;
    return QTest::qExec(&teste, argc, argv);
}

#include "tst_tfetiquet.moc"
