// A template file opened with the program, as the file manager opens it: the designer comes up on
// that template over an empty batch.
#include "app/TFEtiquet.h"
#include "modelos/SalvarModelo.h"
#include "plataforma/relatorio/Report.h"
#include "plataforma/relatorio/designer/DesignerSettings.h"
#include "plataforma/relatorio/designer/widgets/ReportDesigner.h"
#include "tests/apoio/Arquivos.h"
#include "tests/apoio/ModalAnswer.h"

#include <QFile>
#include <QMessageBox>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTest>

using namespace Qt::StringLiterals;
using plataforma::relatorio::ReportDesigner;

namespace {

// What the operator saw in the designer.
struct NoDesigner {
    // Template file name that the designer's report gives back, compared with the path that was
    // opened.
    QString arquivo;
    std::vector<int> colunas;
    // Stays -1 unless the designer step runs; the test expects 0, the first tab of the designer's
    // page control.
    int pagina = -1;
    bool loteAberto = false;
    // Stays -1 unless the step runs; the batch must be open with no rows while the designer is up.
    int linhasDoLote = -1;
};

} // namespace

class TestAbrirModelo : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void abreODesignerNoModelo();
    void arquivoQueNaoEModelo();

private:
    PastaTemporaria m_pasta;
};

// Test mode moves QStandardPaths to a test-only location, and removing the designer settings file
// there starts every run from default preferences.
void TestAbrirModelo::initTestCase() {
    QStandardPaths::setTestModeEnabled(true);
    QFile::remove(plataforma::relatorio::DesignerSettings::filePath());
}

void TestAbrirModelo::abreODesignerNoModelo() {
    // Renamed, as files are when they are mailed around: the content makes it a template.
    const QString arquivo = m_pasta.filePath(u"gôndola A4.modelo"_s);
    // Writes built-in template 9 to a path whose extension says nothing about its kind, so only
    // the content can identify it.
    modelos::SalvarModelo(9, arquivo);
    TFEtiquet janela;
    janela.show();
    NoDesigner visto;
    ModalAnswer roteiro(ModalAnswer::Script{});
    // The step returns false for any modal that is not a ReportDesigner, so another window is not
    // taken as the designer.
    roteiro.then(u"designer"_s, [&](QWidget* modal) {
        auto* designer = qobject_cast<ReportDesigner*>(modal);
        if (!designer)
            return false;
        // Read while the designer is still open, because once abrirModelo returns the batch is
        // expected to be closed again.
        visto = {designer->report().templateFileName(), designer->report().columnPositions(),
                 designer->pageControl()->currentIndex(), janela.MemTable3().isOpen(),
                 janela.MemTable3().rowCount()};
        // The preview of an empty batch is empty, not an error.
        designer->pageControl()->setCurrentIndex(1);
        designer->close();
        return true;
    });
    janela.abrirModelo(arquivo);
    // An empty string means the script's steps ran before its timeout, so the values in visto were
    // really filled.
    QCOMPARE(roteiro.timedOut(), QString());
    QCOMPARE(visto.arquivo, arquivo);
    plataforma::relatorio::Report modelo;
    modelo.loadFromFile(arquivo);
    // At least two column positions, so the equality below cannot pass on a one-column layout.
    QVERIFY(modelo.columnPositions().size() > 1);
    QCOMPARE(visto.colunas, modelo.columnPositions());
    QCOMPARE(visto.pagina, 0);
    QVERIFY(visto.loteAberto);
    QCOMPARE(visto.linhasDoLote, 0);
    QVERIFY(!janela.MemTable3().isOpen());
}

void TestAbrirModelo::arquivoQueNaoEModelo() {
    // Text that is not a template but carries a template-like extension, so refusing it depends on
    // the content and not the name.
    const QString arquivo = m_pasta.gravar(u"lista.rtm"_s, "CODIGO;DESCRICAO\r\n");
    TFEtiquet janela;
    janela.show();
    QString titulo;
    ModalAnswer roteiro(ModalAnswer::Script{});
    roteiro.then(u"recusa"_s, [&](QWidget* modal) {
        auto* caixa = qobject_cast<QMessageBox*>(modal);
        if (!caixa)
            return false;
        titulo = caixa->windowTitle();
        caixa->accept();
        return true;
    });
    janela.abrirModelo(arquivo);
    QCOMPARE(roteiro.timedOut(), QString());
    QCOMPARE(titulo, u"Abrir modelo"_s);
    // The refusal never reaches the designer, and no batch is left open.
    QVERIFY(!janela.ppDesigner1()->isVisible());
    QVERIFY(!janela.MemTable3().isOpen());
}

QTEST_MAIN(TestAbrirModelo)
#include "tst_abrir_modelo.moc"
