// The sample list's bar codes as label printers print them. Through the spooler, with the label
// drivers the spooler itself ships (ZPL for Zebra, EPL2 for Zebra and Argox), at the two
// resolutions their print heads come in: each job's bytes are captured, their graphics turned
// back into the printer's dots and every label scanned. And every template through a PDF made
// for a printer's resolution, rasterised in black and white as that printer prints it.
#include "../apoio/Arquivos.h"
#include "../apoio/CodigosNasEtiquetas.h"
#include "../apoio/CupsPrivado.h"
#include "../apoio/Execucao.h"
#include "../apoio/GraficosDaImpressora.h"
#include "impressao/GerarEtiquetas.h"
#include "impressao/ModeloNoRelatorio.h"
#include "impressao/ObjetosRelatorio.h"
#include "lista/CarregarLista.h"
#include "lista/TabelaProdutos.h"
#include "plataforma/relatorio/PrinterResolution.h"
#include "plataforma/relatorio/Report.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

using namespace Qt::StringLiterals;
using namespace plataforma::relatorio;

namespace {

const QString Hoje = u"15/06/2025"_s;

enum class Linguagem { Zpl, Epl2 };

struct Fila {
    QString nome;
    Linguagem linguagem;
    int dpi;
};

const Fila Filas[] = {
    {u"zpl-203"_s, Linguagem::Zpl, 203},
    {u"zpl-300"_s, Linguagem::Zpl, 300},
    {u"epl2-203"_s, Linguagem::Epl2, 203},
    {u"epl2-300"_s, Linguagem::Epl2, 300},
};

QString driver(Linguagem linguagem) {
    return linguagem == Linguagem::Zpl ? u"drv:///sample.drv/zebra.ppd"_s
                                       : u"drv:///sample.drv/zebraep2.ppd"_s;
}

// The label batch of the sample list in the template, as the command line builds it, with the
// code each label should scan as (sorted) and where each label lies on each page.
struct Lote {
    QStringList esperados;
    std::vector<std::vector<QRectF>> etiquetas;
};

Lote loteDoModelo(int id) {
    impressao::ObjetosRelatorio objetos;
    impressao::carregarModeloEmbutido(objetos.ppReport1(), id);
    plataforma::MemTable MemTable2(u"MemTable2"_s);
    lista::definirCamposProdutos(MemTable2);
    const QDate hoje = QDate::fromString(Hoje, u"dd/MM/yyyy"_s);
    lista::CarregarLista(MemTable2, listaDeExemplo(), hoje);
    impressao::GerarEtiquetas(MemTable2, objetos.MemTable3(), *plataforma::Date::fromQDate(hoje));
    Lote lote;
    for (const Band& banda : objetos.ppReport1().bands()) {
        for (const Control& controle : banda.controls()) {
            if (controle.kind() != ControlKind::DataBarcode)
                continue;
            const QString simbologia =
                controle.barcodeType() == u"bcEAN_13"_s ? u"EAN-13:"_s : u"CODE-128:"_s;
            plataforma::MemTable& etiquetas = objetos.MemTable3();
            for (etiquetas.first(); !etiquetas.eof(); etiquetas.next())
                lote.esperados << simbologia + etiquetas.asString(lista::CBARRAS);
        }
    }
    lote.esperados.sort();
    lote.etiquetas = etiquetasPorPagina(objetos.ppReport1());
    return lote;
}

// Compares what was read with what the labels carry, after saying how many codes scanned and
// how many read as a code no label carries: the figures of a decode table.
bool conferir(const QStringList& lidos, const QStringList& esperados) {
    QStringList faltando = esperados;
    QStringList errados;
    for (const QString& lido : lidos) {
        if (!faltando.removeOne(lido))
            errados << lido;
    }
    qInfo("%s: %lld de %lld códigos lidos, %lld leituras erradas %s", QTest::currentDataTag(),
          static_cast<long long>(esperados.size() - faltando.size()),
          static_cast<long long>(esperados.size()), static_cast<long long>(errados.size()),
          qPrintable(errados.join(u' ')));
    return lidos == esperados;
}

// The labels went out: without problems (0), or with problems the check reports (3), such as a
// text that does not fit or a symbol that whole dots make wider than its box. Whether every bar
// code prints is what reading them back says.
bool etiquetasSairam(const Execucao& impressao) {
    return impressao.codigo == 0 || impressao.codigo == 3;
}

} // namespace

class TestCodigosNaImpressora : public QObject {
    Q_OBJECT

private:
    CupsPrivado m_cups;
    QTemporaryDir m_pasta;

    // The job the queue sent to its device, once the queue has no job left.
    QByteArray trabalhoEnviado(const Fila& fila, const QString& captura) {
        const QDeadlineTimer prazo(120000);
        while (!prazo.hasExpired()) {
            if (executarPrograma(u"lpstat"_s, {u"-o"_s, fila.nome}).saida.trimmed().isEmpty() &&
                QFile::exists(captura))
                break;
            QThread::msleep(200);
        }
        return lerArquivo(captura);
    }

private slots:
    void initTestCase() {
        QVERIFY(m_pasta.isValid());
        QVERIFY2(m_cups.iniciar(), qPrintable(m_cups.erro()));
        QVERIFY2(m_cups.instalarCaptura(), qPrintable(m_cups.erro()));
        for (const Fila& fila : Filas) {
            const QString dispositivo = u"captura:"_s + m_cups.caminho(fila.nome + u".job"_s);
            QVERIFY2(m_cups.criarFila(fila.nome, dispositivo,
                                      {u"-m"_s, driver(fila.linguagem), u"-o"_s,
                                       u"Resolution=%1dpi"_s.arg(fila.dpi)}),
                     qPrintable(m_cups.erro()));
        }
    }

    void cleanupTestCase() {
        for (const Fila& fila : Filas)
            m_cups.removerFila(fila.nome);
        m_cups.parar();
    }

    // What the bars are snapped to: the resolution the queue's driver is set to.
    void resolucaoDaFila() {
        for (const Fila& fila : Filas)
            QCOMPARE(printerResolution(fila.nome), fila.dpi);
        QCOMPARE(printerResolution(u"fila-inexistente"_s), 0);
    }

    void naImpressoraTermica_data() {
        QTest::addColumn<int>("id");
        QTest::addColumn<int>("fila");
        for (int id = 1; id <= 6; ++id) {
            for (int fila = 0; fila < int(std::size(Filas)); ++fila)
                QTest::addRow("modelo %d em %s", id, qPrintable(Filas[fila].nome)) << id << fila;
        }
    }
    void naImpressoraTermica() {
        QFETCH(int, id);
        QFETCH(int, fila);
        const Fila& impressora = Filas[fila];
        const QString captura = m_cups.caminho(impressora.nome + u".job"_s);
        QFile::remove(captura);
        const Execucao impressao =
            executarCli({u"imprimir"_s, listaDeExemplo(), u"--modelo"_s, QString::number(id),
                         u"--impressora"_s, impressora.nome, u"--hoje"_s, Hoje});
        QVERIFY2(etiquetasSairam(impressao), qPrintable(impressao.erro));
        const QByteArray trabalho = trabalhoEnviado(impressora, captura);
        QVERIFY2(!trabalho.isEmpty(), qPrintable(m_cups.log()));
        const QList<QImage> paginas =
            impressora.linguagem == Linguagem::Zpl ? paginasZpl(trabalho) : paginasEpl2(trabalho);
        const Lote lote = loteDoModelo(id);
        QCOMPARE(paginas.size(), qsizetype(lote.etiquetas.size()));
        const QTemporaryDir recortes;
        const QStringList lidos =
            codigosLidos(paginas, lote.etiquetas, impressora.dpi, recortes.path());
        // The EPL2 driver takes labels up to 4 inches (288 points) wide: the spooler turns the
        // 105 mm and 111 mm rolls of templates 1 and 6 a quarter turn, and cuts them.
        if (impressora.linguagem == Linguagem::Epl2 && (id == 1 || id == 6))
            QEXPECT_FAIL("", "rolo mais largo que as 4 polegadas do driver EPL2", Continue);
        QVERIFY(conferir(lidos, lote.esperados));
    }

    void emPdfParaAImpressora_data() {
        QTest::addColumn<int>("id");
        QTest::addColumn<int>("dpi");
        for (int id = impressao::PrimeiroModelo; id <= impressao::UltimoModelo; ++id) {
            for (const int dpi : {203, 300})
                QTest::addRow("modelo %d a %d dpi", id, dpi) << id << dpi;
        }
    }
    void emPdfParaAImpressora() {
        QFETCH(int, id);
        QFETCH(int, dpi);
        const QString pdf = m_pasta.filePath(u"modelo-%1-%2.pdf"_s.arg(id).arg(dpi));
        const Execucao impressao = executarCli(
            {u"imprimir"_s, listaDeExemplo(), u"--modelo"_s, QString::number(id), u"--pdf"_s, pdf,
             u"--resolucao"_s, QString::number(dpi), u"--hoje"_s, Hoje});
        QVERIFY2(etiquetasSairam(impressao), qPrintable(impressao.erro));
        const Lote lote = loteDoModelo(id);
        const QTemporaryDir paginas;
        const QStringList lidos = codigosLidos(paginasDoPdf(pdf, dpi, {u"-mono"_s}, paginas.path()),
                                               lote.etiquetas, dpi, paginas.path());
        QVERIFY(conferir(lidos, lote.esperados));
    }
};

QTEST_MAIN(TestCodigosNaImpressora)
#include "tst_codigos_na_impressora.moc"
