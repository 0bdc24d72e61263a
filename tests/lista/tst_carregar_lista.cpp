/*
 * Checks lista::CarregarLista, which reads a semicolon-separated product list into a MemTable
 * whose fields definirCamposProdutos sets up. Each case defines the fields, then either writes its
 * bytes to a fresh file through carregar or hands the loader a QIODevice directly, and reads back
 * what the table displays. The data rows pin down several behaviours. They cover how each field
 * parses, where lines and the file end, and reads longer than a read block. They also cover a
 * failed load that leaves the previous list and its append lock in place, notes on unreadable
 * values in a CamposIlegiveis, and the summary resumoDaLista builds.
 */
#include "lista/CarregarLista.h"
#include "lista/ResumoLista.h"
#include "lista/TabelaProdutos.h"
#include "plataforma/Errors.h"
#include "tests/apoio/Arquivos.h"

#include <QBuffer>
#include <QTest>

using plataforma::MemTable;

namespace {

// Load date passed to every load through carregar. A date without a year takes this year, so "5/3"
// shows as 05/03/2025.
const QDate Hoje(2025, 6, 15);

// A product line whose field numero (1 to 10, in file order) holds valor.
QByteArray linhaCom(int numero, const QByteArray& valor) {
    // Values for the ten fields in file order: code, description, manufacturer, bar code, price,
    // price with discount, promotional price, discount, quantity and expiry date. Each of them
    // reads cleanly, so a row changes only the field it tests.
    QList<QByteArray> campos{"1", "Produto", "Lab", "789", "10", "9", "8", "5", "2", "31/12/2030"};
    // numero is 1-based and must be 1 to 10. valor may itself hold semicolons, which adds fields
    // after it, as the more-than-ten-fields row does.
    campos[numero - 1] = valor;
    return campos.join(';');
}

// A device that hands out its data and then fails, as a disk does when a
// sector cannot be read.
class DispositivoFalho : public QIODevice {
public:
    // Opens itself read-only, so the loader can read at once without opening it.
    explicit DispositivoFalho(QByteArray dados) : m_dados(std::move(dados)) {
        open(QIODevice::ReadOnly);
    }

protected:
    // Each call hands out up to maximo of the remaining bytes. Once all are gone it fails with -1
    // instead of reporting an end, and the error string set here is the message the loader's
    // exception must carry.
    qint64 readData(char* destino, qint64 maximo) override {
        if (m_dados.isEmpty()) {
            setErrorString(QStringLiteral("Input/output error"));
            return -1;
        }
        const qint64 n = std::min<qint64>(maximo, m_dados.size());
        std::copy_n(m_dados.constData(), n, destino);
        // Dropping what was handed out makes the next call continue where this one stopped.
        m_dados.remove(0, n);
        return n;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    QByteArray m_dados;
};

} // namespace

class TestCarregarLista : public QObject {
    Q_OBJECT

private:
    // Temporary folder holding every file written by this test object.
    PastaTemporaria m_pasta;
    // Counts the files written, so each load gets its own name (lista1.csv, lista2.csv and so on),
    // even across data rows.
    int m_arquivos = 0;

    // Returns the path of the written file, which carregar passes on to the loader.
    QString gravar(const QByteArray& conteudo) {
        return m_pasta.gravar(QStringLiteral("lista%1.csv").arg(++m_arquivos), conteudo);
    }

    // Loads through the file-path form of CarregarLista with the fixed date Hoje, so results do
    // not depend on the day the test runs.
    void carregar(MemTable& tabela, const QByteArray& conteudo) {
        lista::CarregarLista(tabela, gravar(conteudo), Hoje);
    }

    // Codes of all rows in table order, read as qint32. Duplicates and zero codes show as they
    // were loaded.
    static QList<qint32> codigos(MemTable& tabela) {
        QList<qint32> lidos;
        for (int linha = 0; linha < tabela.rowCount(); ++linha)
            lidos << std::get<qint32>(tabela.value(linha, tabela.fieldIndex(lista::CID_PROD)));
        return lidos;
    }

private slots:
    void campo_data();
    void campo();
    void linhas_data();
    void linhas();
    void linhaMaiorQueUmBloco();
    void cabecalhoMaiorQueUmBloco();
    void exemploCompleto();
    void arquivoQueNaoAbreMantemALista();
    void arquivoQueNaoAbreAntesDaPrimeiraCarga();
    void erroDeLeituraNoMeioDoArquivo();
    void travaDeInclusaoAposCarga();
    void valoresIlegiveis_data();
    void valoresIlegiveis();
    void resumo();
};

// Each row gives one file line, the field to look at and its displayed text. campo puts the line
// after a header, since the loader skips the first line.
void TestCarregarLista::campo_data() {
    QTest::addColumn<QByteArray>("linha");
    QTest::addColumn<QString>("campo");
    QTest::addColumn<QString>("mostrado");

    const QString preco = lista::CPRECO;
    // A price reads with either a dot or a comma as the decimal mark and displays with a comma and
    // two decimals: "12,5" shows as 12,50.
    QTest::newRow("price-dot") << linhaCom(5, "12.50") << preco << "12,50";
    QTest::newRow("price-comma") << linhaCom(5, "12,5") << preco << "12,50";
    // A tie at the cent goes to the even cent: 12.555 rounds up to 12,56 and 12.565 rounds down to
    // 12,56.
    QTest::newRow("price-half-even-down") << linhaCom(5, "12.555") << preco << "12,56";
    QTest::newRow("price-half-even-up") << linhaCom(5, "12.565") << preco << "12,56";
    // A dot and a comma together do not read, so a thousands separator in the file gives the
    // default 0,00.
    QTest::newRow("price-thousands") << linhaCom(5, "1.234,56") << preco << "0,00";
    // The display groups thousands with dots: 1234.5 shows as 1.234,50.
    QTest::newRow("price-grouped-display") << linhaCom(5, "1234.5") << preco << "1.234,50";
    QTest::newRow("price-exponent") << linhaCom(5, "1.5E3") << preco << "1.500,00";
    QTest::newRow("price-negative-exponent") << linhaCom(5, "125e-2") << preco << "1,25";
    QTest::newRow("price-blanks") << linhaCom(5, "  7,25  ") << preco << "7,25";
    QTest::newRow("price-signs") << linhaCom(5, "-3") << preco << "-3,00";
    QTest::newRow("price-plus") << linhaCom(5, "+3") << preco << "3,00";
    QTest::newRow("price-trailing-point") << linhaCom(5, "3.") << preco << "3,00";
    QTest::newRow("price-leading-point") << linhaCom(5, ".5") << preco << "0,50";
    // An exponent mark needs digits after it, so "3e" does not read.
    QTest::newRow("price-exponent-without-digits") << linhaCom(5, "3e") << preco << "0,00";
    QTest::newRow("price-letters") << linhaCom(5, "R$ 3") << preco << "0,00";
    QTest::newRow("price-empty") << linhaCom(5, "") << preco << "0,00";
    QTest::newRow("price-sign-only") << linhaCom(5, "-") << preco << "0,00";
    // 1e12 is a number but lies past the money range, so it falls back to 0,00. By contrast,
    // 999999999.99 still shows in full.
    QTest::newRow("price-beyond-money") << linhaCom(5, "1e12") << preco << "0,00";
    QTest::newRow("price-beyond-double") << linhaCom(5, "1e999") << preco << "0,00";
    QTest::newRow("price-largest") << linhaCom(5, "999999999.99") << preco << "999.999.999,99";
    QTest::newRow("price-with-discount")
        << linhaCom(6, "11.25") << QString(lista::CPRECO_DESC) << "11,25";
    QTest::newRow("promotional-price") << linhaCom(7, "9.9") << QString(lista::CPRECPRO) << "9,90";
    // The discount displays as a percentage with two decimals.
    QTest::newRow("discount") << linhaCom(8, "7.5") << QString(lista::CDESC) << "7,50 %";

    const QString data = lista::CVLD_PRO;
    QTest::newRow("date") << linhaCom(10, "31/12/2024") << data << "31/12/2024";
    // A date that is not on the calendar, or is written in any other form, displays as 30/12/1899.
    QTest::newRow("date-not-in-calendar") << linhaCom(10, "31/02/2024") << data << "30/12/1899";
    QTest::newRow("date-iso") << linhaCom(10, "2024-12-31") << data << "30/12/1899";
    QTest::newRow("date-with-time") << linhaCom(10, "31/12/2024 10:00") << data << "30/12/1899";
    // Two-digit years fall in 1975 to 2074: 75 gives 1975 and 74 gives 2074. A one-digit year
    // follows the same rule, 5 giving 2005, while three digits are taken as written.
    QTest::newRow("date-short-year") << linhaCom(10, "5/3/24") << data << "05/03/2024";
    QTest::newRow("date-window-start") << linhaCom(10, "1/1/75") << data << "01/01/1975";
    QTest::newRow("date-window-end") << linhaCom(10, "1/1/74") << data << "01/01/2074";
    QTest::newRow("date-one-digit-year") << linhaCom(10, "1/1/5") << data << "01/01/2005";
    QTest::newRow("date-three-digit-year") << linhaCom(10, "1/1/024") << data << "01/01/0024";
    // Without a year, the date takes the year of Hoje, 2025. One trailing slash is allowed; two
    // are not.
    QTest::newRow("date-without-year") << linhaCom(10, "5/3") << data << "05/03/2025";
    QTest::newRow("date-trailing-slash") << linhaCom(10, "5/3/2024/") << data << "05/03/2024";
    QTest::newRow("date-without-year-slash") << linhaCom(10, "5/3/") << data << "05/03/2025";
    QTest::newRow("date-blanks") << linhaCom(10, " 5 / 3 / 2024 ") << data << "05/03/2024";
    QTest::newRow("date-leap-day") << linhaCom(10, "29/02/2024") << data << "29/02/2024";
    QTest::newRow("date-no-leap-day") << linhaCom(10, "29/02/2023") << data << "30/12/1899";
    QTest::newRow("date-two-slashes") << linhaCom(10, "5/3/2024//") << data << "30/12/1899";
    QTest::newRow("date-five-digit-year") << linhaCom(10, "1/1/02024") << data << "30/12/1899";
    QTest::newRow("date-year-zero") << linhaCom(10, "1/1/0000") << data << "30/12/1899";
    QTest::newRow("date-dots") << linhaCom(10, "31.12.2024") << data << "30/12/1899";
    // A single blank is not empty: it is a date that did not read, unlike the empty field below,
    // which stays blank.
    QTest::newRow("date-blank") << linhaCom(10, " ") << data << "30/12/1899";
    QTest::newRow("date-empty") << linhaCom(10, "") << data << "";

    const QString quantidade = lista::CQTDE;
    // Quantity reads as a whole number and defaults to 1 when empty or unreadable. Zero and
    // negative values are kept as read.
    QTest::newRow("quantity") << linhaCom(9, "12") << quantidade << "12";
    QTest::newRow("quantity-empty") << linhaCom(9, "") << quantidade << "1";
    QTest::newRow("quantity-text") << linhaCom(9, "dois") << quantidade << "1";
    QTest::newRow("quantity-zero") << linhaCom(9, "0") << quantidade << "0";
    QTest::newRow("quantity-negative") << linhaCom(9, "-3") << quantidade << "-3";
    // A leading $ reads the rest as hexadecimal, so $A is 10.
    QTest::newRow("quantity-hexadecimal") << linhaCom(9, "$A") << quantidade << "10";
    // Unlike a price, a quantity takes no decimal point and no trailing blank.
    QTest::newRow("quantity-decimal") << linhaCom(9, "2.0") << quantidade << "1";
    QTest::newRow("quantity-trailing-blank") << linhaCom(9, "2 ") << quantidade << "1";
    // A field is kept only as far as it can still read, so a line of any length loads in
    // bounded memory: a number longer than any readable one does not read.
    QTest::newRow("price-longest-readable")
        << linhaCom(5, QByteArray(60, ' ') + "7.25") << preco << "7,25";
    // One leading blank more than the row above is past what the reader keeps, so the price no
    // longer reads.
    QTest::newRow("price-longer-than-any-number")
        << linhaCom(5, QByteArray(61, ' ') + "7.25") << preco << "0,00";
    // Over two million leading zeros do not make the number 2, because the field stops being kept
    // long before the digit.
    QTest::newRow("quantity-longer-than-any-number")
        << linhaCom(9, QByteArray(1 << 21, '0') + "2") << quantidade << "1";
    QTest::newRow("date-longer-than-any-date") << linhaCom(10, QByteArray(60, ' ') + "31/12/2024")
                                               << QString(lista::CVLD_PRO) << "30/12/1899";
    // A code past the 32-bit signed range does not read and shows 0.
    QTest::newRow("code-beyond-32-bits")
        << linhaCom(1, "2147483648") << QString(lista::CID_PROD) << "0";

    // Descriptions are upper-cased with dots turned into commas. Their bytes are read as
    // Windows-1252, as the accent and punctuation rows show.
    const QString descricao = lista::CDESCRICAO;
    QTest::newRow("description-upper-dots")
        << linhaCom(2, "Dipirona 500mg cx.10") << descricao << "DIPIRONA 500MG CX,10";
    QTest::newRow("description-accents")
        << linhaCom(2, "a\xe7\xe3o \xe1gua \xeanfase") << descricao << "AÇÃO ÁGUA ÊNFASE";
    QTest::newRow("description-1252-punctuation")
        << linhaCom(2, "pre\xe7o \x80 5\x85") << descricao << "PREÇO € 5…";
    // Descriptions are cut at 60 characters: 55 a's plus bcdef make 60, and the rest is dropped.
    QTest::newRow("description-cut")
        << linhaCom(2, QByteArray(55, 'a') + "bcdefghij" + QByteArray(6, 'z')) << descricao
        << QString(55, u'A') + "BCDEF";
    // Quotes carry no special meaning, and blanks around the text are kept.
    QTest::newRow("description-quotes") << linhaCom(2, "\"Gaze\"") << descricao << "\"GAZE\"";
    QTest::newRow("description-blanks-kept") << linhaCom(2, "  Gaze ") << descricao << "  GAZE ";
    QTest::newRow("manufacturer-upper-dots")
        << linhaCom(3, "Lab. S\xe3o Jo\xe3o") << QString(lista::CLAB) << "LAB, SÃO JOÃO";
    // The manufacturer is cut at 40 characters.
    QTest::newRow("manufacturer-cut")
        << linhaCom(3, QByteArray(45, 'x')) << QString(lista::CLAB) << QString(40, u'X');
    // The bar code keeps the case of its letters but still turns dots into commas. It is cut at 13
    // characters.
    QTest::newRow("bar-code-as-read")
        << linhaCom(4, "0789.1a") << QString(lista::CBARRAS) << "0789,1a";
    QTest::newRow("bar-code-cut") << linhaCom(4, "78912345678901") << QString(lista::CBARRAS)
                                  << "7891234567890";

    // A tab ends a field just as a semicolon does. The text after it becomes the manufacturer, and
    // every later field moves one place.
    QTest::newRow("tab-ends-field") << QByteArray("1;Gaze\testeril;Lab;789") << descricao << "GAZE";
    QTest::newRow("tab-rest-is-next-field")
        << QByteArray("1;Gaze\testeril;Lab;789") << QString(lista::CLAB) << "ESTERIL";
    QTest::newRow("tab-shifts-later-fields")
        << QByteArray("1;Gaze\testeril;Lab;789") << QString(lista::CBARRAS) << "Lab";
    // Fields past the tenth are ignored.
    QTest::newRow("more-than-ten-fields")
        << linhaCom(10, "31/12/2030;99;extra") << data << "31/12/2030";
    // A line with only two fields still loads, and the missing fields take their defaults:
    // quantity 1, price 0,00 and a blank date.
    QTest::newRow("fewer-fields-code")
        << QByteArray("7;S\xf3 isso") << QString(lista::CID_PROD) << "7";
    QTest::newRow("fewer-fields-description")
        << QByteArray("7;S\xf3 isso") << descricao << "SÓ ISSO";
    QTest::newRow("fewer-fields-quantity") << QByteArray("7;S\xf3 isso") << quantidade << "1";
    QTest::newRow("fewer-fields-price") << QByteArray("7;S\xf3 isso") << preco << "0,00";
    QTest::newRow("fewer-fields-date") << QByteArray("7;S\xf3 isso") << data << "";
    // A line of blanks is a product whose code field holds the blanks. It gets code 0 and an empty
    // description.
    QTest::newRow("blanks-only-code") << QByteArray("   ") << QString(lista::CID_PROD) << "0";
    QTest::newRow("blanks-only-description") << QByteArray("   ") << descricao << "";
    QTest::newRow("blanks-only-quantity") << QByteArray("   ") << quantidade << "1";
    // A carriage return on its own inside a line is dropped from the field.
    QTest::newRow("lone-cr-dropped") << QByteArray("1;Ga\rze;Lab") << descricao << "GAZE";
}

// Loads a header plus the row's line, then checks the displayed text of the named field in the
// single row.
void TestCarregarLista::campo() {
    QFETCH(QByteArray, linha);
    QFETCH(QString, campo);
    QFETCH(QString, mostrado);

    MemTable tabela;
    lista::definirCamposProdutos(tabela);
    carregar(tabela, "Codigo;Descricao\r\n" + linha + "\r\n");

    QCOMPARE(tabela.rowCount(), 1);
    QCOMPARE(tabela.displayText(0, tabela.fieldIndex(campo)), mostrado);
}

// Each row gives a whole file and the codes of the rows it must load, in order.
void TestCarregarLista::linhas_data() {
    QTest::addColumn<QByteArray>("conteudo");
    QTest::addColumn<QList<qint32>>("lidos");

    QTest::newRow("empty-file") << QByteArray() << QList<qint32>{};
    QTest::newRow("header-only") << QByteArray("cabecalho\r\n") << QList<qint32>{};
    QTest::newRow("header-without-newline") << QByteArray("cabecalho") << QList<qint32>{};
    // The first line is always the header, even when it looks like a product.
    QTest::newRow("first-line-is-header") << QByteArray("1;a\n2;b\n") << QList<qint32>{2};
    // An empty first line is still the header, so both products load.
    QTest::newRow("empty-header") << QByteArray("\n1;a\n2;b\n") << QList<qint32>{1, 2};
    QTest::newRow("crlf") << QByteArray("h\r\n1;a\r\n2;b\r\n") << QList<qint32>{1, 2};
    QTest::newRow("lf") << QByteArray("h\n1;a\n2;b\n") << QList<qint32>{1, 2};
    QTest::newRow("last-line-without-newline") << QByteArray("h\n1;a\n2;b") << QList<qint32>{1, 2};
    // An empty line ends the data, and lines after it are not read.
    QTest::newRow("empty-line-ends-data") << QByteArray("h\n1;a\n\n2;b\n") << QList<qint32>{1};
    QTest::newRow("crlf-empty-line-ends-data")
        << QByteArray("h\r\n1;a\r\n\r\n2;b\r\n") << QList<qint32>{1};
    // A line holding only a carriage return counts as empty and ends the data. A carriage return
    // inside a line does not start a new one, so "2;b" never becomes a product.
    QTest::newRow("lone-cr-line-is-empty") << QByteArray("h\n1;a\n\r\n2;b\n") << QList<qint32>{1};
    QTest::newRow("lone-cr-does-not-end-line") << QByteArray("h\n1;a\r2;b\n") << QList<qint32>{1};
    // A Ctrl-Z byte ends the file where it stands. Text before it on the same line still loads and
    // nothing after it does; inside the header it leaves no products at all.
    QTest::newRow("ctrl-z-ends-file")
        << QByteArray("h\n1;a\n2;b\x1a\n3;c\n") << QList<qint32>{1, 2};
    QTest::newRow("ctrl-z-starts-line") << QByteArray("h\n1;a\n\x1a"
                                                      "3;c\n")
                                        << QList<qint32>{1};
    QTest::newRow("ctrl-z-in-header") << QByteArray("h\x1a\n1;a\n") << QList<qint32>{};
    // A line of blanks is not empty: it loads as a product with code 0.
    QTest::newRow("blank-line-is-a-product") << QByteArray("h\n \n2;b\n") << QList<qint32>{0, 2};
    QTest::newRow("duplicates-kept") << QByteArray("h\n5;a\n5;a\n") << QList<qint32>{5, 5};
    // A UTF-8 byte order mark is not stripped. It stays part of the first line, which is the
    // header as usual, so product 1 is skipped.
    QTest::newRow("byte-order-mark-is-header") << QByteArray("\xef\xbb\xbf"
                                                             "1;a\n2;b\n")
                                               << QList<qint32>{2};
}

// Besides the codes, a load leaves the table open with its last row current. For an empty list,
// that is row -1.
void TestCarregarLista::linhas() {
    QFETCH(QByteArray, conteudo);
    QFETCH(QList<qint32>, lidos);

    MemTable tabela;
    lista::definirCamposProdutos(tabela);
    carregar(tabela, conteudo);

    QVERIFY(tabela.isOpen());
    QCOMPARE(codigos(tabela), lidos);
    QCOMPARE(tabela.currentRow(), tabela.rowCount() - 1);
}

void TestCarregarLista::linhaMaiorQueUmBloco() {
    // A 3 MiB description far exceeds one read block. It must still load cut to 60 characters, and
    // the CR LF after it must end a single line.
    const QByteArray longa = "1;" + QByteArray(3 << 20, 'd') + ";Lab\r";
    MemTable tabela;
    lista::definirCamposProdutos(tabela);
    carregar(tabela, "h\r\n" + longa + "\n2;b\r\n");

    QCOMPARE(codigos(tabela), (QList<qint32>{1, 2}));
    QCOMPARE(tabela.displayText(0, tabela.fieldIndex(lista::CDESCRICAO)), QString(60, u'D'));
    QCOMPARE(tabela.displayText(0, tabela.fieldIndex(lista::CLAB)), "LAB");
}

void TestCarregarLista::cabecalhoMaiorQueUmBloco() {
    MemTable tabela;
    lista::definirCamposProdutos(tabela);
    // A 3 MiB header is skipped whole, without any part of it turning into products.
    carregar(tabela, QByteArray(3 << 20, 'h') + "\r\n1;a\n2;b");

    QCOMPARE(codigos(tabela), (QList<qint32>{1, 2}));
}

void TestCarregarLista::exemploCompleto() {
    MemTable tabela;
    lista::definirCamposProdutos(tabela);
    // Every field is set at once, to check the table's own field order.
    carregar(tabela,
             "h\n1234;Dipirona 500mg cx.10;Lab Exemplo;789;12.50;11.25;9.90;10;2;31/12/2024\n");

    QStringList mostrados;
    for (int campo = 0; campo < tabela.fieldCount(); ++campo)
        mostrados << tabela.displayText(0, campo);
    // Table fields are not in file order: code, bar code, description, quantity, price,
    // promotional price, date, discount, discount price, manufacturer.
    QCOMPARE(mostrados, (QStringList{"1234", "789", "DIPIRONA 500MG CX,10", "2", "12,50", "9,90",
                                     "31/12/2024", "10,00 %", "11,25", "LAB EXEMPLO"}));
}

void TestCarregarLista::arquivoQueNaoAbreMantemALista() {
    MemTable tabela;
    lista::definirCamposProdutos(tabela);
    // The first load is followed by an edited quantity of 7 on product 1, which the failed loads
    // below must not lose.
    carregar(tabela, "h\n1;a\n2;b\n");
    tabela.first();
    tabela.edit();
    tabela.setInteger(lista::CQTDE, 7);
    tabela.post();

    try {
        // A missing file throws IoError and leaves the loaded rows as they were.
        lista::CarregarLista(tabela, m_pasta.filePath(QStringLiteral("nao-existe.csv")), Hoje);
        QFAIL("a missing file loaded");
    } catch (const plataforma::IoError& erro) {
        QCOMPARE(erro.message(), "I/O error 104");
    }
    QCOMPARE(codigos(tabela), (QList<qint32>{1, 2}));
    QCOMPARE(tabela.asInteger(lista::CQTDE), 7);
    // The append lock set by the first load still holds; SilentAbort is how append refuses.
    QVERIFY_THROWS_EXCEPTION(plataforma::SilentAbort, tabela.append());
    QCOMPARE(tabela.rowCount(), 2);

    // A folder path also fails to load, here through the overload without a date.
    QVERIFY_THROWS_EXCEPTION(plataforma::IoError, lista::CarregarLista(tabela, m_pasta.path()));
    QCOMPARE(tabela.rowCount(), 2);
}

void TestCarregarLista::arquivoQueNaoAbreAntesDaPrimeiraCarga() {
    MemTable tabela;
    lista::definirCamposProdutos(tabela);
    QVERIFY_THROWS_EXCEPTION(
        plataforma::IoError,
        lista::CarregarLista(tabela, m_pasta.filePath(QStringLiteral("nao-existe.csv"))));
    // With nothing loaded yet, a failed load leaves the table closed.
    QVERIFY(!tabela.isOpen());
}

void TestCarregarLista::erroDeLeituraNoMeioDoArquivo() {
    MemTable tabela;
    lista::definirCamposProdutos(tabela);
    carregar(tabela, "h\n9;velho\n");

    // Products 1 and 2 end with newlines before the device fails, while product 3 has none.
    DispositivoFalho dispositivo("h\n1;a\n2;b\n3;interrompido");
    try {
        lista::CarregarLista(tabela, dispositivo, Hoje);
        QFAIL("a failing read went unnoticed");
    } catch (const plataforma::Exception& erro) {
        // The message is the device's error string, as DispositivoFalho set it.
        QCOMPARE(erro.message(), "Input/output error");
    }
    // The old list is gone and the lines completed before the failure stay. The unfinished product
    // 3 does not, although a last line without a newline loads when the file really ends.
    QCOMPARE(codigos(tabela), (QList<qint32>{1, 2}));
    QCOMPARE(tabela.state(), MemTable::State::Browse);
    QVERIFY_THROWS_EXCEPTION(plataforma::SilentAbort, tabela.append());
}

void TestCarregarLista::travaDeInclusaoAposCarga() {
    MemTable tabela;
    lista::definirCamposProdutos(tabela);
    // A row appended by hand before the load must be replaced by the file's rows.
    tabela.open();
    tabela.append();
    tabela.post();

    carregar(tabela, "h\n1;a\n");
    QCOMPARE(codigos(tabela), QList<qint32>{1});
    // After a load, append is refused, and the refusal leaves the row count, the current row and
    // the Browse state as they were.
    QVERIFY_THROWS_EXCEPTION(plataforma::SilentAbort, tabela.append());
    QCOMPARE(tabela.rowCount(), 1);
    QCOMPARE(tabela.currentRow(), 0);
    QCOMPARE(tabela.state(), MemTable::State::Browse);
}

// ilegivel says whether the value must be noted. Empty and blank values take the default without a
// note; only text that fails to read is noted.
void TestCarregarLista::valoresIlegiveis_data() {
    QTest::addColumn<int>("numero");
    QTest::addColumn<QByteArray>("valor");
    QTest::addColumn<QString>("campo");
    QTest::addColumn<QString>("mostrado");
    QTest::addColumn<bool>("ilegivel");

    QTest::newRow("code-not-a-number") << 1 << QByteArray("A12") << lista::CID_PROD << "0" << true;
    QTest::newRow("price-letters") << 5 << QByteArray("R$ 3.50") << lista::CPRECO << "0,00" << true;
    QTest::newRow("price-beyond-range")
        << 5 << QByteArray("1e12") << lista::CPRECO << "0,00" << true;
    QTest::newRow("discount-price-thousands")
        << 6 << QByteArray("1.234,56") << lista::CPRECO_DESC << "0,00" << true;
    // 1.5 is noted. The 1 it shows is the default, not a rounding.
    QTest::newRow("quantity-not-whole") << 9 << QByteArray("1.5") << lista::CQTDE << "1" << true;
    QTest::newRow("date-not-a-day")
        << 10 << QByteArray("31/02/2030") << lista::CVLD_PRO << "30/12/1899" << true;
    QTest::newRow("price-empty") << 5 << QByteArray("") << lista::CPRECO << "0,00" << false;
    QTest::newRow("quantity-blank") << 9 << QByteArray("  ") << lista::CQTDE << "1" << false;
    QTest::newRow("price-read") << 5 << QByteArray("3.50") << lista::CPRECO << "3,50" << false;
}

// A value that does not read keeps the import's default and is noted with the file's line
// number and its text as the file had it; the rows around it have nothing noted.
void TestCarregarLista::valoresIlegiveis() {
    QFETCH(int, numero);
    QFETCH(QByteArray, valor);
    QFETCH(QString, campo);
    QFETCH(QString, mostrado);
    QFETCH(bool, ilegivel);

    MemTable tabela;
    lista::definirCamposProdutos(tabela);
    lista::CamposIlegiveis ilegiveis;
    // A note from an earlier load must be cleared by this one, so the count ends at 0 or 1.
    ilegiveis.anotar(7, 7, 7, u"de uma carga anterior");
    const QByteArray conteudo = "Codigo;Descricao\r\n" + linhaCom(1, "1") + "\r\n" +
                                linhaCom(numero, valor) + "\r\n" + linhaCom(1, "3") + "\r\n";
    lista::CarregarLista(tabela, gravar(conteudo), Hoje, &ilegiveis);

    const int indice = tabela.fieldIndex(campo);
    QCOMPARE(tabela.displayText(1, indice), mostrado);
    QCOMPARE(ilegiveis.quantidade(), ilegivel ? 1 : 0);
    // Notes are looked up by table row and field index, and row 1 is the middle product.
    const lista::CampoIlegivel* anotado = ilegiveis.procurar(1, indice);
    QCOMPARE(anotado != nullptr, ilegivel);
    if (anotado) {
        QCOMPARE(anotado->linhaDoArquivo, 3);
        // The noted text is the field as written; Latin-1 decoding here only turns the bytes into
        // a QString for the comparison.
        QCOMPARE(anotado->texto, QString::fromLatin1(valor));
    }
}

QTEST_GUILESS_MAIN(TestCarregarLista)
// The summary names the file when there is one, and never starts with a bare separator.
void TestCarregarLista::resumo() {
    MemTable tabela;
    lista::definirCamposProdutos(tabela);
    carregar(tabela, "Codigo;Descricao\r\n" + linhaCom(9, "3") + "\r\n");
    // Only the file name, not its folder, prefixes the summary. Quantity 3 makes the one product
    // count as 3 labels.
    QCOMPARE(lista::resumoDaLista(tabela, u"/loja/lista.csv"_qs, 0),
             u"lista.csv: 1 produto, 3 etiquetas."_qs);
    // With no path there is no prefix, and a non-zero third argument adds the count of unreadable
    // values.
    QCOMPARE(lista::resumoDaLista(tabela, QString(), 2),
             u"1 produto, 3 etiquetas, 2 valores ilegíveis (em destaque)."_qs);
}

#include "tst_carregar_lista.moc"
