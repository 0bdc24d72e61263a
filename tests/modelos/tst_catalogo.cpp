// The template catalogue as the operator uses it: the lists it shows, saving a
// template through the save dialog, the replace question, export errors, the
// painting of its rows and closing it with Esc.
#include "modelos/ModelosHex.h"
#include "modelos/TFConfigImpressaoModelo.h"
#include "plataforma/Application.h"
#include "plataforma/DataGrid.h"
#include "plataforma/ErrorBox.h"
#include "plataforma/GridModel.h"
#include "tests/apoio/Arquivos.h"
#include "tests/apoio/ModalAnswer.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

using modelos::TFConfigImpressaoModelo;
using plataforma::DataGrid;

namespace {

using Cenario = std::function<void(TFConfigImpressaoModelo&)>;

// Opens the catalogue the way the print hub does and runs the scenario once it
// is up. Whatever the scenario leaves open is closed, so that a failed check
// cannot leave the test waiting on a modal window.
int abrirCom(const Cenario& cenario) {
    // The handler receives the modal window AbrirModelos opens. It checks that the window is the
    // catalogue, waits until it is on screen and then runs the scenario.
    ModalAnswer aberto(nullptr, [&](QWidget* modal) {
        auto* catalogo = qobject_cast<TFConfigImpressaoModelo*>(modal);
        QVERIFY(catalogo);
        QVERIFY(QTest::qWaitForWindowExposed(catalogo));
        // What the showing window posted, the lists' rows reaching the grids
        // among it, comes after this call.
        QCoreApplication::sendPostedEvents();
        // A failed QVERIFY or QCOMPARE inside the scenario returns only from the scenario, so the
        // reject below still closes the catalogue and AbrirModelos can return.
        cenario(*catalogo);
        if (catalogo->isVisible()) {
            catalogo->reject();
        }
    });
    // The result is the catalogue's dialog result; escFecha expects QDialog::Rejected after Esc.
    return TFConfigImpressaoModelo::AbrirModelos();
}

void teclarEnter(QWidget* janela) {
    // The key goes to the focused control, so Return triggers whatever default button the box has,
    // as an operator pressing Enter would.
    QTest::keyClick(janela->focusWidget() ? janela->focusWidget() : janela, Qt::Key_Return);
}

DataGrid* grade(TFConfigImpressaoModelo& catalogo, const QString& nome) {
    return catalogo.findChild<DataGrid*>(nome);
}

// Grid columns need not follow table field order, so the column is found by asking the grid model
// which field each column shows. The result is -1 when no column shows the field.
int colunaDoCampo(const DataGrid& g, const QString& campo) {
    const int indice = g.table()->fieldIndex(campo);
    for (int coluna = 0; coluna < g.model()->columnCount(); ++coluna) {
        if (g.gridModel()->fieldOf(coluna) == indice) {
            return coluna;
        }
    }
    return -1;
}

// The rectangle is in the viewport's coordinates, which clicks and viewport grabs both use.
QRect celula(const DataGrid& g, int linha, const QString& campo) {
    return g.visualRect(g.model()->index(linha, colunaDoCampo(g, campo)));
}

// Clicks the cell's centre, as an operator would; clicking the salvar column starts a save.
void clicar(DataGrid& g, int linha, const QString& campo) {
    QTest::mouseClick(g.viewport(), Qt::LeftButton, {}, celula(g, linha, campo).center());
}

struct Linha {
    int id;
    QString modelo;
};

// Reads every row of the grid's table as an id and a template name, both through their display
// text.
QList<Linha> linhas(const DataGrid& g) {
    const plataforma::MemTable& lista = *g.table();
    QList<Linha> resultado;
    for (int i = 0; i < lista.rowCount(); ++i) {
        resultado.append({lista.displayText(i, lista.fieldIndex(u"id")).toInt(),
                          lista.displayText(i, lista.fieldIndex(u"modelo"))});
    }
    return resultado;
}

// The bytes a saved template must contain: the hex text modeloHex gives for the id, decoded.
QByteArray fluxoDoModelo(int id) {
    return QByteArray::fromHex(modelos::modeloHex(id).toLatin1());
}

// Stands in for the save dialog: always offers the same file and notes what
// the catalogue suggested.
struct EscolhaFixa {
    QString arquivo;
    QStringList sugeridos;

    // Each call notes the suggested name and answers with the same file, so the catalogue writes
    // without showing a dialog.
    TFConfigImpressaoModelo::EscolhaDeArquivo funcao() {
        return [this](const QString& sugerido) {
            sugeridos.append(sugerido);
            return std::optional<QString>(arquivo);
        };
    }
};

// Expected rows of the three lists, with ids 1 to 21 across all of them and names exactly as the
// catalogue shows them.
const QList<Linha> Zebra = {{1, "1 Coluna"}, {2, "2 Coluna"}, {3, "3 Coluna"}};
const QList<Linha> Argox = {{4, "1 Coluna"}, {5, "2 Coluna"}, {6, "3 Coluna"}};
const QList<Linha> Comum = {
    {7, "A4 2 Colunas 11cm x 3cm"},
    {8, "A4 2 Colunas promoção"},
    {9, "3 Colunas x 8 Linhas (Padrão Gondola)"},
    {10, "3 Colunas X 10 Linhas"},
    {11, "4 Colunas x 18 linhas (com barras)"},
    {12, "4 Colunas"},
    {13, "4 Colunas X 10 Linhas"},
    {14, "5 Colunas X 18 Linhas (com barras )"},
    {15, "5 Colunas x 18 Linhas"},
    {16, "5 Colunas x 13 Linhas (Nova)"},
    {17, "5 Colunas x 13 barras"},
    {18, "6 Colunas"},
    {19, "6 Colunas x 16 Linhas (lote e barras)"},
    {20, "7 Colunas x 18 Linhas"},
    {21, "7 Colunas x 18 Linhas sem preço)"},
};

// QCOMPARE of QList<Linha> needs this equality. It also needs the toString below to print a
// mismatch as id and name.
bool operator==(const Linha& a, const Linha& b) {
    return a.id == b.id && a.modelo == b.modelo;
}

} // namespace

namespace QTest {
template <> char* toString(const Linha& linha) {
    return qstrdup(QStringLiteral("%1 %2").arg(linha.id).arg(linha.modelo).toUtf8().constData());
}
} // namespace QTest

class TestCatalogo : public QObject {
    Q_OBJECT

private slots:
    void init();
    void listasEmCadaAbertura();
    void salvarPeloDialogoDeArquivo();
    void cancelarNaoGrava();
    void salvarDeCadaLista_data();
    void salvarDeCadaLista();
    void arquivoExistente_data();
    void arquivoExistente();
    void cliqueForaDeSalvarNaoGrava_data();
    void cliqueForaDeSalvarNaoGrava();
    void erroAoExportarNaoFechaOCatalogo();
    void linhasAlternadas_data();
    void linhasAlternadas();
    void escFecha_data();
    void escFecha();
    void centradoNaJanelaAtiva();
    void aparencia();

private:
    // Recreated by init before every test function and data row, so each starts with an empty
    // folder.
    std::unique_ptr<QTemporaryDir> m_pasta;
};

void TestCatalogo::init() {
    m_pasta = std::make_unique<QTemporaryDir>();
    QVERIFY(m_pasta->isValid());
}

void TestCatalogo::listasEmCadaAbertura() {
    // The catalogue is opened twice, so the second opening must show the same rows, neither
    // emptied nor doubled.
    for (int abertura = 1; abertura <= 2; ++abertura) {
        abrirCom([](TFConfigImpressaoModelo& catalogo) {
            QCOMPARE(linhas(*grade(catalogo, "GridZebra")), Zebra);
            QCOMPARE(linhas(*grade(catalogo, "GridArgox")), Argox);
            QCOMPARE(linhas(*grade(catalogo, "DBGrid1")), Comum);
            for (const char* nome : {"GridZebra", "GridArgox", "DBGrid1"}) {
                const DataGrid& g = *grade(catalogo, nome);
                // The grid model must show every table row, each with the text Salvar in the save
                // column.
                QCOMPARE(g.model()->rowCount(), g.table()->rowCount());
                for (int i = 0; i < g.table()->rowCount(); ++i) {
                    QCOMPARE(g.table()->displayText(i, g.table()->fieldIndex(u"salvar")), "Salvar");
                }
            }
        });
    }
}

void TestCatalogo::salvarPeloDialogoDeArquivo() {
    const QString esperado = m_pasta->filePath("A4 2 Colunas 11cm x 3cm.rtm");
    QString oferecido, filtro, titulo;
    abrirCom([&](TFConfigImpressaoModelo& catalogo) {
        // Answers the real save dialog. It notes the offered name, filter and title, points the
        // dialog at the test folder and presses Return in the name field.
        ModalAnswer dialogo(&catalogo, [&](QWidget* janela) {
            auto* salvar = qobject_cast<QFileDialog*>(janela);
            QVERIFY(salvar);
            auto* nome = salvar->findChild<QLineEdit*>("fileNameEdit");
            QVERIFY(nome);
            oferecido = nome->text();
            filtro = salvar->findChild<QComboBox*>("fileTypeCombo")->currentText();
            titulo = salvar->windowTitle();
            salvar->setDirectory(m_pasta->path());
            QTest::keyClick(nome, Qt::Key_Return);
        });
        // Row 0 of DBGrid1 is template 7, and the saved file must carry the .rtm extension.
        clicar(*grade(catalogo, "DBGrid1"), 0, "salvar");
        QCOMPARE(dialogo.answered(), 1);
        QVERIFY(catalogo.isVisible());
    });
    QCOMPARE(oferecido, "A4 2 Colunas 11cm x 3cm");
    QCOMPARE(filtro, "Etiqueta (.rtm)");
    QCOMPARE(titulo, "Salvar como");
    // Exactly one file is written, named after the template and holding template 7's bytes.
    QCOMPARE(lerArquivo(esperado), fluxoDoModelo(7));
    QCOMPARE(QDir(m_pasta->path()).entryList(QDir::Files),
             QStringList{"A4 2 Colunas 11cm x 3cm.rtm"});
}

void TestCatalogo::cancelarNaoGrava() {
    const QString antes = QDir::currentPath();
    // The working folder becomes the test folder, so a file written by a cancelled save with a
    // relative name would land where the check at the end looks.
    QDir::setCurrent(m_pasta->path());
    abrirCom([&](TFConfigImpressaoModelo& catalogo) {
        ModalAnswer dialogo(&catalogo, [](QWidget* janela) {
            QTest::keyClick(janela->focusWidget() ? janela->focusWidget() : janela, Qt::Key_Escape);
        });
        clicar(*grade(catalogo, "GridZebra"), 0, "salvar");
        QCOMPARE(dialogo.answered(), 1);
        // Esc in the save dialog is the save dialog's, not the catalogue's.
        QVERIFY(catalogo.isVisible());
    });
    // Restored before the check, so later tests run from the usual folder.
    QDir::setCurrent(antes);
    QVERIFY(QDir(m_pasta->path()).isEmpty());
}

void TestCatalogo::salvarDeCadaLista_data() {
    QTest::addColumn<QString>("nomeDaGrade");
    QTest::addColumn<int>("linha");
    QTest::addColumn<QString>("sugerido");
    QTest::addColumn<int>("id");
    // Zebra and Argox suggestions put the brand before the name, since the names repeat across the
    // two lists. A4 rows suggest the name alone; row 7 of DBGrid1 is template 14.
    QTest::newRow("zebra-primeira") << "GridZebra" << 0 << "Zebra 1 Coluna" << 1;
    QTest::newRow("zebra-segunda") << "GridZebra" << 1 << "Zebra 2 Coluna" << 2;
    QTest::newRow("argox-terceira") << "GridArgox" << 2 << "Argox 3 Coluna" << 6;
    QTest::newRow("a4-oitava") << "DBGrid1" << 7 << "5 Colunas X 18 Linhas (com barras )" << 14;
    QTest::newRow("a4-ultima") << "DBGrid1" << 14 << "7 Colunas x 18 Linhas sem preço)" << 21;
}

void TestCatalogo::salvarDeCadaLista() {
    QFETCH(QString, nomeDaGrade);
    QFETCH(int, linha);
    QFETCH(QString, sugerido);
    QFETCH(int, id);
    EscolhaFixa escolha{m_pasta->filePath("modelo.rtm"), {}};
    abrirCom([&](TFConfigImpressaoModelo& catalogo) {
        catalogo.definirEscolhaDeArquivo(escolha.funcao());
        clicar(*grade(catalogo, nomeDaGrade), linha, "salvar");
    });
    QCOMPARE(escolha.sugeridos, QStringList{sugerido});
    QCOMPARE(lerArquivo(escolha.arquivo), fluxoDoModelo(id));
}

void TestCatalogo::arquivoExistente_data() {
    QTest::addColumn<QMessageBox::StandardButton>("resposta");
    QTest::newRow("enter-substitui") << QMessageBox::Yes;
    QTest::newRow("nao-preserva") << QMessageBox::No;
}

void TestCatalogo::arquivoExistente() {
    QFETCH(QMessageBox::StandardButton, resposta);
    EscolhaFixa escolha{m_pasta->filePath("existente.rtm"), {}};
    // A 20000-byte file of x's stands in as the existing file, so keeping or replacing it shows in
    // its contents.
    const QByteArray antes = QByteArray(20000, 'x');
    QVERIFY(escreverArquivo(escolha.arquivo, antes));
    QString titulo, texto;
    abrirCom([&](TFConfigImpressaoModelo& catalogo) {
        catalogo.definirEscolhaDeArquivo(escolha.funcao());
        ModalAnswer pergunta(&catalogo, [&](QWidget* janela) {
            auto* caixa = qobject_cast<QMessageBox*>(janela);
            QVERIFY(caixa);
            titulo = caixa->windowTitle();
            texto = caixa->text();
            if (resposta == QMessageBox::Yes) {
                // Enter must answer Yes, so Yes has to be the box's default button.
                teclarEnter(caixa);
            } else {
                caixa->button(QMessageBox::No)->click();
            }
        });
        clicar(*grade(catalogo, "GridArgox"), 0, "salvar");
        QCOMPARE(pergunta.answered(), 1);
    });
    QCOMPARE(titulo, "Confirmação...");
    QCOMPARE(texto, "O arquivo já existe, deseja substituir?");
    // Yes writes Argox template 4 over the file, while No leaves its bytes as they were.
    QCOMPARE(lerArquivo(escolha.arquivo), resposta == QMessageBox::Yes ? fluxoDoModelo(4) : antes);
}

void TestCatalogo::cliqueForaDeSalvarNaoGrava_data() {
    QTest::addColumn<QString>("nomeDaGrade");
    QTest::newRow("zebra") << "GridZebra";
    QTest::newRow("argox") << "GridArgox";
    QTest::newRow("a4") << "DBGrid1";
}

void TestCatalogo::cliqueForaDeSalvarNaoGrava() {
    QFETCH(QString, nomeDaGrade);
    EscolhaFixa escolha{m_pasta->filePath("nada.rtm"), {}};
    abrirCom([&](TFConfigImpressaoModelo& catalogo) {
        catalogo.definirEscolhaDeArquivo(escolha.funcao());
        DataGrid& g = *grade(catalogo, nomeDaGrade);
        // Clicks the name column of row 1, not its Salvar column.
        clicar(g, 1, "modelo");
        // The click did reach the list: it moved the current row.
        QCOMPARE(g.table()->currentRow(), 1);
    });
    // No file was asked for and none was written.
    QVERIFY(escolha.sugeridos.isEmpty());
    QVERIFY(QDir(m_pasta->path()).isEmpty());
}

void TestCatalogo::erroAoExportarNaoFechaOCatalogo() {
    // The file sits in a folder that does not exist, so writing the template fails.
    EscolhaFixa escolha{m_pasta->filePath("nao-existe/modelo.rtm"), {}};
    QString titulo, texto;
    QMessageBox::Icon icone = QMessageBox::NoIcon;
    abrirCom([&](TFConfigImpressaoModelo& catalogo) {
        catalogo.definirEscolhaDeArquivo(escolha.funcao());
        ModalAnswer erro(&catalogo, [&](QWidget* janela) {
            auto* caixa = qobject_cast<QMessageBox*>(janela);
            QVERIFY(caixa);
            titulo = caixa->windowTitle();
            texto = caixa->text();
            icone = caixa->icon();
            teclarEnter(caixa);
        });
        // Row 2 of GridZebra is template 3.
        clicar(*grade(catalogo, "GridZebra"), 2, "salvar");
        QCOMPARE(erro.answered(), 1);
        // After Enter closes the error box, the catalogue stays open with its lists unchanged.
        QVERIFY(catalogo.isVisible());
        QCOMPARE(linhas(*grade(catalogo, "GridZebra")), Zebra);
        QCOMPARE(linhas(*grade(catalogo, "GridArgox")), Argox);
        QCOMPARE(linhas(*grade(catalogo, "DBGrid1")), Comum);
    });
    // The error box carries the application title, which here is the test program's name. It shows
    // the critical icon, names the file and leaves no file behind.
    QCOMPARE(titulo, plataforma::applicationTitle());
    QCOMPARE(titulo, "tst_catalogo");
    QCOMPARE(icone, QMessageBox::Critical);
    QVERIFY2(texto.contains(escolha.arquivo), qPrintable(texto));
    QVERIFY(!QFile::exists(escolha.arquivo));
}

void TestCatalogo::linhasAlternadas_data() {
    QTest::addColumn<QString>("nomeDaGrade");
    QTest::addColumn<int>("selecionada");
    QTest::newRow("zebra-primeira-selecionada") << "GridZebra" << 0;
    QTest::newRow("zebra-segunda-selecionada") << "GridZebra" << 1;
    QTest::newRow("argox-segunda-selecionada") << "GridArgox" << 1;
    QTest::newRow("a4-primeira-selecionada") << "DBGrid1" << 0;
    QTest::newRow("a4-segunda-selecionada") << "DBGrid1" << 1;
}

void TestCatalogo::linhasAlternadas() {
    QFETCH(QString, nomeDaGrade);
    QFETCH(int, selecionada);
    abrirCom([&](TFConfigImpressaoModelo& catalogo) {
        DataGrid& g = *grade(catalogo, nomeDaGrade);
        g.setFocus();
        // A row is selected first to show that the alternating colours hold for selected rows too.
        g.setCurrentIndex(g.model()->index(selecionada, colunaDoCampo(g, "salvar")));
        QVERIFY(g.selectionModel()->isSelected(g.currentIndex()));
        const QImage imagem = g.viewport()->grab().toImage();
        // Sampled at the right end of the "Salvar" cells, clear of their text.
        for (int linha = 0; linha < 3; ++linha) {
            const QRect c = celula(g, linha, "salvar");
            // Even rows are white and odd rows light grey, checked over the first three rows.
            const QColor fundo = linha % 2 == 0 ? QColor(Qt::white) : QColor(0xEE, 0xEE, 0xEE);
            QCOMPARE(imagem.pixelColor(c.right() - 2, c.center().y()), fundo);
        }
        // The text is dark and starts 2 pixels into the cell.
        const QRect nome = celula(g, 0, "modelo");
        auto escuro = [&](int x) {
            for (int y = nome.top(); y <= nome.bottom(); ++y) {
                // A lightness under 100 counts as text.
                if (imagem.pixelColor(x, y).lightness() < 100) {
                    return true;
                }
            }
            return false;
        };
        // Pixel columns 0 and 1 of the cell hold no text and one of columns 2 to 4 does.
        QVERIFY(!escuro(nome.left()) && !escuro(nome.left() + 1));
        QVERIFY(escuro(nome.left() + 2) || escuro(nome.left() + 3) || escuro(nome.left() + 4));
    });
}

void TestCatalogo::escFecha_data() {
    QTest::addColumn<QString>("controle");
    QTest::newRow("grade-zebra") << "GridZebra";
    QTest::newRow("grade-argox") << "GridArgox";
    QTest::newRow("grade-a4") << "DBGrid1";
    QTest::newRow("botao-fechar") << "btnFechar";
}

void TestCatalogo::escFecha() {
    QFETCH(QString, controle);
    QPointer<TFConfigImpressaoModelo> aberto;
    bool fechou = false;
    const int resultado = abrirCom([&](TFConfigImpressaoModelo& catalogo) {
        aberto = &catalogo;
        auto* alvo = catalogo.findChild<QWidget*>(controle);
        QVERIFY(alvo);
        alvo->setFocus();
        // Esc goes to the focused control, which is each of the three grids and the close button
        // in turn.
        QTest::keyClick(alvo, Qt::Key_Escape);
        fechou = !catalogo.isVisible();
    });
    QVERIFY(fechou);
    QCOMPARE(resultado, QDialog::Rejected);
    // The QPointer turns null once the catalogue is destroyed, so closing also deletes it.
    QVERIFY(aberto.isNull());
}

void TestCatalogo::centradoNaJanelaAtiva() {
    QWidget principal;
    // A shown, active main window at a known place gives a centre to compare the catalogue's with.
    principal.setGeometry(100, 80, 900, 700);
    principal.show();
    QApplication::setActiveWindow(&principal);
    QVERIFY(QTest::qWaitForWindowActive(&principal));
    QPoint centro;
    QWidget* dono = &principal;
    abrirCom([&](TFConfigImpressaoModelo& catalogo) {
        centro = catalogo.geometry().center();
        dono = catalogo.parentWidget();
    });
    // The catalogue has no parent, yet its centre lies within one pixel of the active window's
    // centre.
    QCOMPARE(dono, nullptr);
    QVERIFY2((centro - principal.geometry().center()).manhattanLength() <= 1,
             qPrintable(QStringLiteral("%1,%2").arg(centro.x()).arg(centro.y())));
}

// The picture checked here is kept when ETIQUETAS_CAPTURA names a PNG file, so
// that a person can look at the catalogue, for instance under xvfb-run:
//   ETIQUETAS_CAPTURA=/tmp/catalogo.png QT_QPA_PLATFORM=xcb xvfb-run -a tst_catalogo aparencia
void TestCatalogo::aparencia() {
    abrirCom([&](TFConfigImpressaoModelo& catalogo) {
        QCOMPARE(catalogo.windowTitle(), "Modelos de etiquetas");
        // The size is fixed, with minimum equal to maximum, and the window has a close button but
        // no minimise or maximise button.
        QCOMPARE(catalogo.size(), QSize(560, 455));
        QCOMPARE(catalogo.minimumSize(), catalogo.maximumSize());
        QVERIFY(catalogo.windowFlags() & Qt::WindowCloseButtonHint);
        QVERIFY(!(catalogo.windowFlags() & Qt::WindowMinMaxButtonsHint));
        const QImage imagem = catalogo.grab().toImage();
        if (const QString destino = qEnvironmentVariable("ETIQUETAS_CAPTURA"); !destino.isEmpty()) {
            QVERIFY(imagem.save(destino));
        }

        struct Lugar {
            const char* grade;
            QRect onde;
            int larguraModelo;
        };
        // Each grid's place in the catalogue and its template column width; the Salvar column is
        // 68 wide in all three.
        for (const Lugar& l : {Lugar{"GridZebra", {16, 84, 207, 125}, 135},
                               Lugar{"GridArgox", {16, 244, 207, 125}, 135},
                               Lugar{"DBGrid1", {232, 84, 295, 326}, 220}}) {
            const DataGrid& g = *grade(catalogo, l.grade);
            QCOMPARE(QRect(g.mapTo(&catalogo, QPoint()), g.size()), l.onde);
            QCOMPARE(g.columnWidth(colunaDoCampo(g, "modelo")), l.larguraModelo);
            QCOMPARE(g.columnWidth(colunaDoCampo(g, "salvar")), 68);
            QVERIFY(g.isColumnHidden(colunaDoCampo(g, "id")));
            QVERIFY(g.horizontalScrollBarPolicy() == Qt::ScrollBarAlwaysOff);
            QVERIFY(g.verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOff);
            // The title row over the columns, and white past the last one.
            const QRect salvar = celula(g, 0, "salvar");
            QCOMPARE(imagem.pixelColor(l.onde.left() + salvar.center().x(), l.onde.top() + 4),
                     QColor(0xE0, 0xE0, 0xE0));
            QCOMPARE(imagem.pixelColor(l.onde.right() - 1, l.onde.top() + 4), Qt::white);
            // The heading panel just above the grid.
            QCOMPARE(imagem.pixelColor(l.onde.left() + 3, l.onde.top() - 3),
                     QColor(0xE6, 0xE6, 0xE6));
        }
        // White bands: the header right of the picture, and the footer.
        QCOMPARE(imagem.pixelColor(400, 10), Qt::white);
        // The footer band is white below the grids, and the close button sits at a fixed place
        // inside it.
        QCOMPARE(imagem.pixelColor(20, 440), Qt::white);
        auto* fechar = catalogo.findChild<QPushButton*>("btnFechar");
        QCOMPARE(fechar->text(), "Fechar (Esc)");
        QCOMPARE(QRect(fechar->mapTo(&catalogo, QPoint()), fechar->size()),
                 QRect(448, 424, 105, 27));
    });
}

// A plataforma::Application is created by hand, so the catalogue runs under the program's own
// application object, whose title the export error test checks.
int main(int argc, char** argv) {
    plataforma::Application app(argc, argv);
    TestCatalogo teste;
    return QTest::qExec(&teste, argc, argv);
}

#include "tst_catalogo.moc"
