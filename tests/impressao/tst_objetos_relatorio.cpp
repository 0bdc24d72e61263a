// The report objects of the main window: the label table, its pipeline and the report with its
// starting layout, bound by name to the pipeline and to the handlers the window publishes.
#include "impressao/ModeloNoRelatorio.h"
#include "impressao/ObjetosRelatorio.h"
#include "impressao/TabelaEtiquetas.h"
#include "plataforma/Exception.h"
#include "plataforma/relatorio/PdfOutput.h"
#include "plataforma/relatorio/StartingLayout.h"
#include "plataforma/relatorio/format/Writer.h"
#include "tests/apoio/Execucao.h"

#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace plataforma::relatorio;

class TestObjetosRelatorio : public QObject {
    Q_OBJECT

private slots:
    // The label table starts closed with 10 fields. DataSource1 is checked by address, so it reads
    // this very table object and not a copy. The pipeline Selecionados finds cprecoprat at index
    // 9.
    void tabelaDeEtiquetasComecaFechada() {
        impressao::ObjetosRelatorio objetos;
        QVERIFY(!objetos.MemTable3().isOpen());
        QCOMPARE(objetos.MemTable3().fieldCount(), 10);
        QCOMPARE(&objetos.DataSource1().conjunto(), &objetos.MemTable3());
        QCOMPARE(objetos.Selecionados().name(), u"Selecionados"_s);
        QCOMPARE(objetos.Selecionados().fieldIndex(u"cprecoprat"), 9);
    }

    // The whole serialized stream is compared with the codec's own starting layout written out, so
    // a property left at any other value fails here even when every named check below passes.
    void layoutInicial() {
        impressao::ObjetosRelatorio objetos;
        Report& r = objetos.ppReport1();
        // The codec's starting layout, every property of it, AutoStop, DeviceType and Version
        // among them.
        QCOMPARE(r.toStream(), format::writeStream(plataforma::relatorio::startingLayout()));
        QCOMPARE(r.name(), u"ppReport1"_s);
        QCOMPARE(r.pipeline(), &objetos.Selecionados());
        QCOMPARE(r.dataPipelineName(), u"Selecionados"_s);
        QCOMPARE(r.columns(), 5);
        // Widths are in thousandths of a millimetre. Five columns of 39.46 mm give 197.3 mm.
        // Adding the 6.35 mm left and right margins gives exactly the 210 mm paper width.
        QCOMPARE(r.mmColumnWidth(), 39460);
        QCOMPARE(r.units(), Units::Inches);
        QCOMPARE(r.language(), Language::Default);
        QCOMPARE(r.onPageRequest(), u"ppReport1PageRequest"_s);
        PrinterSetup setup = r.printerSetup();
        QCOMPARE(setup.printerName(), u"Default"_s);
        QCOMPARE(setup.binName(), u"Default"_s);
        QCOMPARE(setup.documentName(), u"Report"_s);
        QCOMPARE(setup.paperName(), u"A4"_s);
        QCOMPARE(setup.paperSize(), 9);
        QCOMPARE(setup.mmPaperWidth(), 210000);
        QCOMPARE(setup.mmPaperHeight(), 297000);
        // 6350 thousandths is 6.35 mm, a quarter of 25.4 mm.
        QCOMPARE(setup.margins(), (MmMargins{6350, 6350, 6350, 6350}));
        // Each band is reduced to "name height controls", so its order, height and emptiness are
        // compared in one go. The header, detail and footer bands are 13.229 mm tall, the column
        // bands have no height, and no band holds a control.
        QStringList bandas;
        for (const Band& banda : r.bands())
            bandas << u"%1 %2 %3"_s.arg(banda.name())
                          .arg(banda.mmHeight())
                          .arg(banda.controls().size());
        QCOMPARE(bandas, (QStringList{u"ppHeaderBand1 13229 0"_s, u"ppColumnHeaderBand1 0 0"_s,
                                      u"ppDetailBand1 13229 0"_s, u"ppColumnFooterBand1 0 0"_s,
                                      u"ppFooterBand1 13229 0"_s}));
    }

    // The pipeline opens the closed label table itself, and the starting layout prints nothing.
    void layoutInicialNaoImprimeNada() {
        impressao::ObjetosRelatorio objetos;
        int pedidos = 0;
        // The handler is published under the same name the report's onPageRequest holds. The
        // single page must therefore raise exactly one request.
        objetos.publicar(u"ppReport1PageRequest"_s, [&pedidos](Report&) { ++pedidos; });
        const QTemporaryDir pasta;
        const QString pdf = pasta.filePath(u"vazio.pdf"_s);
        // The table was closed before this call, so writePdf opening it is what the check just
        // below proves.
        const RunSummary resumo = writePdf(objetos.ppReport1(), pdf);
        QVERIFY(objetos.MemTable3().isOpen());
        QCOMPARE(resumo.pages, 1);
        QCOMPARE(pedidos, 1);
        QVERIFY(resumo.problems.empty());
        // With "-" as its second argument, pdftotext writes the page's text to standard output.
        // Blank output after trimming means the page carries no text at all.
        const Execucao texto = executarPrograma(u"pdftotext"_s, {pdf, u"-"_s});
        QVERIFY(texto.codigo >= 0);
        QCOMPARE(texto.saida.trimmed(), QString());
    }

    // Templates bind the handler they name: the A4 ones name it, the thermal ones do not.
    void modeloLigaOManipuladorPeloNome_data() {
        QTest::addColumn<int>("id");
        QTest::addColumn<int>("pedidos");
        // Template 9 is expected to name the handler and template 1 is not, which the counts 1 and
        // 0 encode.
        QTest::newRow("A4") << 9 << 1;
        QTest::newRow("termico") << 1 << 0;
    }
    void modeloLigaOManipuladorPeloNome() {
        QFETCH(int, id);
        QFETCH(int, pedidos);
        impressao::ObjetosRelatorio objetos;
        int vezes = 0;
        objetos.publicar(u"ppReport1PageRequest"_s, [&vezes](Report&) { ++vezes; });
        // Loading a template replaces the layout but must keep the report bound to Selecionados.
        impressao::carregarModeloEmbutido(objetos.ppReport1(), id);
        QCOMPARE(objetos.ppReport1().pipeline(), &objetos.Selecionados());
        // The request is raised directly, without printing. The count then shows only whether the
        // loaded layout names ppReport1PageRequest.
        objetos.ppReport1().raisePageRequest();
        QCOMPARE(vezes, pedidos);
    }

    void modeloInexistente_data() {
        QTest::addColumn<int>("id");
        // 257 is 256 + 1, so an id cut to its low 8 bits would turn into template 1. This row
        // requires it to be rejected instead.
        QTest::newRow("0") << 0;
        QTest::newRow("24") << 24;
        QTest::newRow("257 nao vira o 1") << 257;
    }
    void modeloInexistente() {
        QFETCH(int, id);
        Report relatorio;
        // The stream is taken before the failed load so the test can show that a rejected id
        // leaves the report untouched.
        const QByteArray antes = relatorio.toStream();
        QVERIFY_THROWS_EXCEPTION(plataforma::Exception,
                                 impressao::carregarModeloEmbutido(relatorio, id));
        QCOMPARE(relatorio.toStream(), antes);
    }
};

QTEST_MAIN(TestObjetosRelatorio)
#include "tst_objetos_relatorio.moc"
