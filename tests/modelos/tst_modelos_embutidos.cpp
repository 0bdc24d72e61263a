// The 23 built-in templates: which store answers each id, that every template
// text decodes to a well-formed stream that writes back the same, and what
// each template holds, fact by fact.
#include "modelos/ModelosEmbutidos.h"
#include "modelos/ModelosHex.h"
#include "plataforma/relatorio/format/HexText.h"
#include "plataforma/relatorio/format/Reader.h"
#include "plataforma/relatorio/format/Schema.h"
#include "plataforma/relatorio/format/Writer.h"
#include "tests/apoio/Arquivos.h"

#include <QCryptographicHash>
#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QTest>
#include <QtEndian>
#include <algorithm>

using format::Object;
using format::Value;

namespace {

// Asks all three stores in turn, writing into one string. cadaIdTemUmSoDeposito checks that
// exactly one store writes for ids 1 to 23 and none writes for any other id. So the result is that
// store's hex text, or an empty string when no store owns the id.
QString textoDoModelo(int id) {
    QString texto;
    modelos::ModeloHexTermico(static_cast<quint8>(id), texto);
    modelos::ModeloHexA4(static_cast<quint8>(id), texto);
    modelos::ModeloHexA4Extra(static_cast<quint8>(id), texto);
    return texto;
}

// Turns the template's hex text into raw stream bytes. fluxoDeCadaModelo checks that this keeps
// exactly half the text's length and converts back to the same text.
QByteArray fluxoDoModelo(int id) {
    return format::textToStream(textoDoModelo(id));
}

// The parsed object tree of a template. fluxoDeCadaModelo checks it against modeloEmbutido(id) and
// writes it back byte for byte.
Object arvoreDoModelo(int id) {
    return format::readStream(fluxoDoModelo(id));
}

// The object of that name anywhere in the tree; the root for an empty name.
const Object* achar(const Object& raiz, const QString& nome) {
    // A depth-first, pre-order search, so the first object of that name in stream order wins, and
    // an empty name stands for the report itself. Rows in fatos that target the report pass an
    // empty name here.
    if (nome.isEmpty() || raiz.name == nome) {
        return &raiz;
    }
    // Children are tried in their stored order. The first subtree that yields a match ends the
    // search. Null means no object anywhere below has that name, and fatos then fails on
    // QVERIFY(alvo).
    for (const Object& filho : raiz.children) {
        if (const Object* achado = achar(filho, nome)) {
            return achado;
        }
    }
    return nullptr;
}

// Only direct children, in stream order. bandasEControles compares these lists exactly, so order
// matters as much as membership.
QStringList nomesDosFilhos(const Object& objeto) {
    QStringList nomes;
    for (const Object& filho : objeto.children) {
        nomes.append(filho.name);
    }
    return nomes;
}

// Shared _data body: one row per built-in id, 1 through 23, with rows named "modelo 1" to "modelo
// 23".
void adicionarIds() {
    QTest::addColumn<int>("id");
    for (int id = 1; id <= 23; ++id) {
        QTest::addRow("modelo %d", id) << id;
    }
}

// Files each integer under the tag it was read with, then walks the value's items. This way
// integers inside a list are counted too, each under its own tag.
void contarInteiros(const Value& valor, QMap<format::Tag, QList<qint64>>& porMarcador) {
    if (valor.kind() == format::Kind::Integer) {
        porMarcador[valor.tag()].append(valor.toInteger());
    }
    for (const Value& item : valor.items()) {
        contarInteiros(item, porMarcador);
    }
}

// Properties first, then every child recursively, so one call covers the whole tree from this
// object down.
void contarInteiros(const Object& objeto, QMap<format::Tag, QList<qint64>>& porMarcador) {
    for (const format::Property& p : objeto.properties) {
        contarInteiros(p.value, porMarcador);
    }
    for (const Object& filho : objeto.children) {
        contarInteiros(filho, porMarcador);
    }
}

// Checks every object of a tree against its class schema and the rules that
// all built-in templates share.
void conferirObjeto(const Object& objeto, const Object* pai) {
    // Every class in a template must have a schema. A failing check in this helper returns only
    // from the current recursive call, but the test is still marked failed.
    const format::Schema* esquema = format::schemaOfClass(objeto.className);
    QVERIFY2(esquema, qPrintable(objeto.className));
    // Properties must appear in strictly increasing schema order. Starting at -1 lets a first
    // property of order 0 pass. A repeated property fails because an equal order is not greater.
    // If a schema ranked Left as 3 and Top as 5, Top before Left would stop at 3 > 5.
    int anterior = -1;
    for (const format::Property& p : objeto.properties) {
        const int ordem = esquema->order(p.name);
        QVERIFY2(ordem > anterior, qPrintable(objeto.name + u'.' + p.name));
        anterior = ordem;
    }
    // An object with a parent other than the report is a control, which means a grandchild of the
    // report or deeper.
    const bool controle = pai && pai->className != QStringLiteral("TppReport");
    if (controle) {
        // Controls may only sit in a detail band. Anything nested inside a control would have a
        // control as its parent and fail here, so templates hold at most three levels.
        QCOMPARE(pai->className, QStringLiteral("TppDetailBand"));
        // The class is derived from the name by dropping its last character and prefixing T. For
        // example, ppDBText1 must be a TppDBText.
        QCOMPARE(objeto.className, u'T' + objeto.name.left(objeto.name.size() - 1));
        // UserName is the name without its first two characters, so ppDBText1 carries the UserName
        // DBText1.
        QCOMPARE(objeto.value(u"UserName")->toText(), objeto.name.mid(2));
        QCOMPARE(objeto.value(u"BandType")->toInteger(), 4);
        // A control bound to a field must name the same pipeline twice: as an identifier and as
        // text. Both must be Selecionados, matching the report's own pipeline checked in
        // fluxoDeCadaModelo.
        if (objeto.value(u"DataField")) {
            QCOMPARE(*objeto.value(u"DataPipeline"),
                     Value::identifier(QStringLiteral("Selecionados")));
            QCOMPARE(*objeto.value(u"DataPipelineName"),
                     Value::text(QStringLiteral("Selecionados")));
        }
        // Only controls that name a font are checked. Their charset must then be DEFAULT_CHARSET.
        if (objeto.value(u"Font.Name")) {
            QCOMPARE(objeto.value(u"Font.Charset")->toText(), QStringLiteral("DEFAULT_CHARSET"));
        }
    } else if (pai) {
        QCOMPARE(objeto.value(u"mmPrintPosition")->toInteger(), 0);
        // Every band other than the detail band must have a zero bottom offset and no children.
        // The detail band is exempt because template 3 gives it an offset of 2000, and it is the
        // band that holds the controls.
        if (objeto.className != QStringLiteral("TppDetailBand")) {
            QCOMPARE(objeto.value(u"mmBottomOffset")->toInteger(), 0);
            QVERIFY(objeto.children.empty());
        }
    }
    // Recurses with this object as the parent, so the band and control rules above are applied one
    // level down.
    for (const Object& filho : objeto.children) {
        conferirObjeto(filho, &objeto);
    }
}

} // namespace

// Each test slot with a _data twin runs once per row that the twin adds. The other three slots run
// once, over fixed templates or over all 23 together.
class TestModelosEmbutidos : public QObject {
    Q_OBJECT

private slots:
    void cadaIdTemUmSoDeposito_data();
    void cadaIdTemUmSoDeposito();
    void fluxoDeCadaModelo_data() { adicionarIds(); }
    void fluxoDeCadaModelo();
    void bytesDeCadaModelo_data();
    void bytesDeCadaModelo();
    void fatos_data();
    void fatos();
    void bandasEControles_data();
    void bandasEControles();
    void inteirosNoMarcadorMaisEstreito();
    void fimDosFluxos();
    void figuraDoModelo10();
};

// Row ids 0, 24 and 255 lie outside every store and expect no answer. Ids 1 to 6 belong to the
// thermal store, 18 to 21 to "a4 extra", and 7 to 17, 22 and 23 to "a4". For example, id 19
// expects "a4 extra" and id 17 expects "a4".
void TestModelosEmbutidos::cadaIdTemUmSoDeposito_data() {
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("deposito");
    QTest::newRow("0") << 0 << QString();
    for (int id = 1; id <= 23; ++id) {
        const char* deposito = id <= 6 ? "termico" : (id >= 18 && id <= 21) ? "a4 extra" : "a4";
        QTest::addRow("%d", id) << id << QString::fromLatin1(deposito);
    }
    QTest::newRow("24") << 24 << QString();
    QTest::newRow("255") << 255 << QString();
}

void TestModelosEmbutidos::cadaIdTemUmSoDeposito() {
    QFETCH(int, id);
    QFETCH(QString, deposito);
    // The stores take a byte. Every row id, up to 255, fits without wrapping.
    const auto byte = static_cast<quint8>(id);
    // A non-empty sentinel detects any write. A store that wrote an empty string would still
    // change it, which starting from an empty string would miss.
    const QString intocado = QStringLiteral("intocado");
    QStringList responderam;
    const std::pair<const char*, void (*)(quint8, QString&)> depositos[] = {
        {"termico", modelos::ModeloHexTermico},
        {"a4", modelos::ModeloHexA4},
        {"a4 extra", modelos::ModeloHexA4Extra}};
    // Each store is queried with its own fresh copy of the sentinel, so one store's answer cannot
    // hide another's.
    for (const auto& [nome, consultar] : depositos) {
        QString texto = intocado;
        consultar(byte, texto);
        if (texto != intocado) {
            responderam.append(QString::fromLatin1(nome));
        }
    }
    // Exactly one store must answer for an owned id, and none for the others. Two answers, or an
    // answer from the wrong store, both fail.
    QCOMPARE(responderam, deposito.isEmpty() ? QStringList() : QStringList{deposito});
}

void TestModelosEmbutidos::fluxoDeCadaModelo() {
    QFETCH(int, id);
    const QString texto = textoDoModelo(id);
    // The hex text must open with this fixed prefix before anything else is checked.
    QVERIFY(texto.startsWith(u"54504630"));
    // Even length and upper-case hex digits only. Each pair of digits is then one byte, and the
    // round trip below can reproduce the text exactly, including its letter case.
    QVERIFY(texto.size() % 2 == 0);
    QVERIFY(QRegularExpression(QStringLiteral("^[0-9A-F]+$")).match(texto).hasMatch());

    const QByteArray bytes = format::textToStream(texto);
    // Every digit pair must become one byte, and converting back must give the identical text.
    QCOMPARE(bytes.size(), texto.size() / 2);
    QCOMPARE(format::streamToText(bytes), texto);
    const Object arvore = format::readStream(bytes);
    // Writing the parsed tree must reproduce the stream byte for byte. This means the reader keeps
    // everything the writer needs, including tags and property order.
    QCOMPARE(format::writeStream(arvore), bytes);
    // The embedded tree served by modeloEmbutido must equal what the hex text decodes to.
    QCOMPARE(arvore, *modelos::modeloEmbutido(id));

    QCOMPARE(arvore.className, QStringLiteral("TppReport"));
    QCOMPARE(arvore.name, QStringLiteral("ppReport1"));
    // Properties every template shares. Dotted names such as PrinterSetup.DocumentName are passed
    // whole to value().
    const std::pair<const char16_t*, Value> comuns[] = {
        {u"AutoStop", Value::boolean(false)},
        {u"DataPipeline", Value::identifier(QStringLiteral("Selecionados"))},
        {u"PrinterSetup.DocumentName", Value::text(QStringLiteral("Report"))},
        {u"DeviceType", Value::text(QStringLiteral("Screen"))},
        {u"Language", Value::identifier(QStringLiteral("lgPortugueseBrazil"))},
        {u"OutlineSettings.CreateNode", Value::boolean(true)},
        {u"OutlineSettings.CreatePageNodes", Value::boolean(true)},
        {u"OutlineSettings.Enabled", Value::boolean(false)},
        {u"Left", Value::integer(381)},
        {u"Top", Value::integer(397)},
        {u"Version", Value::text(QStringLiteral("7.0"))},
        {u"DataPipelineName", Value::text(QStringLiteral("Selecionados"))}};
    // The failure message names the property that is missing or different.
    for (const auto& [propriedade, valor] : comuns) {
        const Value* lido = arvore.value(propriedade);
        QVERIFY2(lido && *lido == valor, qPrintable(QString::fromUtf16(propriedade)));
    }
    // All template file names share this directory prefix. fatos pins the full name for a few
    // templates.
    QVERIFY(arvore.value(u"Template.FileName")->toText().startsWith(u"C:\\Etiquetas\\"));
    const Value* colunas = arvore.value(u"Columns");
    const Value* posicoes = arvore.value(u"ColumnPositions.Strings");
    // A missing Columns counts as 1, and a missing position list counts as one entry. A
    // single-column template can therefore omit both. Otherwise the counts must agree: template 13
    // lists 4 positions, and template 20's Columns of 7 needs 7 positions.
    QCOMPARE(posicoes ? qint64(posicoes->items().size()) : 1, colunas ? colunas->toInteger() : 1);
    // The report is passed with no parent, so it gets only the schema order check. Its bands and
    // controls get the rest.
    conferirObjeto(arvore, nullptr);
}

// The size and SHA-256 of each stream as the templates were first written: whatever builds them,
// not one byte may change.
void TestModelosEmbutidos::bytesDeCadaModelo_data() {
    QTest::addColumn<int>("id");
    QTest::addColumn<qsizetype>("tamanho");
    QTest::addColumn<QByteArray>("sha256");
    // One entry per template: its id, the byte size of its stream, and the lower-case hex SHA-256
    // of those bytes.
    const struct {
        int id;
        qsizetype tamanho;
        const char* sha256;
    } modelos[] = {
        {1, 1820, "be7d166422b54a18ef0acdec1c53d1ebcc3b670ae3d079fc53fd505e38ea0d1b"},
        {2, 2070, "c887286897652487bdc9dd8a1dcf4fc818df320c653bca862009753933dfcf71"},
        {3, 2101, "f825dde100ea02e421385c27d86879839c9c201bd1fc762f78132106f5010141"},
        {4, 1995, "e33d73054f912a43f98daee8f518e57d91c10ad7e1856f52d0989323ca3beba8"},
        {5, 2071, "384d6487b32796df6dabc867e877b1ab4a963330c1931557951f52cb9d29c3ef"},
        {6, 2234, "19a1ab014b5d118cac271c190538415e31c33fb99bb441836412466e5c374e9e"},
        {7, 1792, "e06998080ed109b9913f7f3630200f3c751133cb71fbf1b05518d7853c92cb3f"},
        {8, 1819, "e2096ce699226ac5b959ab21c0f1a6c240fbbe7fb9b2c73566b972ed4aec6a9e"},
        {9, 2227, "6f4b25c3b5eaa99c0c446453030bbd1336eef5cbdbf2eec62d958f4c58eaf207"},
        {10, 3790, "deaffb01b033b6aa748bcd4f577fa907a90d485dbb7c5d1203b274d2bdee6311"},
        {11, 2155, "d9336ab90a12e7c305390c7c8a0c50800b464a8f0e75ccafde110f2d9d6fa028"},
        {12, 1723, "6b6e343b877dc9729257371c3d8fc69890a36561db0906abafd1bbea60ea0822"},
        {13, 1822, "67a779c9429836ebbbc0d442ae3bf6390cce22f9192f22f9112495d93410677f"},
        {14, 2158, "379a9d59d72f21010d584a0fdc8e3736f0cea1d1b20ec3f9f940ab8e3aa240a0"},
        {15, 1744, "ef0840d239029306bf942d81268e8a64210e4249c7a852beda5f8ba6398f7abd"},
        {16, 2154, "1e6d85928e4177185bea4fa668be1f72b396fa332d2b284dcebe9d0904e2ea6d"},
        {17, 2287, "7c164970a1c5d13d4299b0cf29b817a0b3c68ee93c7a395ffdc0058094c1559d"},
        {18, 1952, "b99a5b4bba3f4fb809347e4de6075d41128a1fc2dd4c8833de91136861fd9e14"},
        {19, 2508, "de630c4080c6b34b74821d1246b162b9098e2134cf18f4dfdd970dfb1b250bb5"},
        {20, 2287, "54444c49cbb5e466e021042f5012125bf38244f7d7a7a8eb8e55cb07f1e733b0"},
        {21, 1905, "c67e1701518942d9231573a5c0ba5f8cce4a51834a1dc3465bce5d0301bad3e8"},
        {22, 1774, "fe8b6c51eef991bd8f09bdb2e61e71bf23c687e7d51415660fa3143c7163b1a8"},
        {23, 1697, "7fc02624791e66315732e5403e9d1eb590ea7724a907f6c32800e1e9069bad57"},
    };
    // Rows are named by id alone, so a failure reads as the template number.
    for (const auto& m : modelos) {
        QTest::addRow("%d", m.id) << m.id << m.tamanho << QByteArray(m.sha256);
    }
}

void TestModelosEmbutidos::bytesDeCadaModelo() {
    QFETCH(int, id);
    QFETCH(qsizetype, tamanho);
    QFETCH(QByteArray, sha256);
    // The hex text of each template is twice the size listed here.
    const QByteArray bytes = fluxoDoModelo(id);
    QCOMPARE(bytes.size(), tamanho);
    // toHex yields lower-case digits, matching how the table writes every digest.
    QCOMPARE(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex(), sha256);
}

void TestModelosEmbutidos::fatos_data() {
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("objeto");
    QTest::addColumn<QString>("propriedade");
    // The expected values are built with the same kinds and tags that fatos compares against.
    QTest::addColumn<Value>("esperado"); // nil: the object does not list it

    // A default Value is nil, and a nil expectation means the property must not be listed at all.
    const Value ausente;
    // Text is taken as UTF-8, so accented expectations such as "Rolagem contínua" compare equal to
    // what the stream decodes.
    auto texto = [](const char* t) {
        return Value::text(QString::fromUtf8(t));
    };
    auto nome = [](const char* n) {
        return Value::identifier(QLatin1StringView(n));
    };
    auto inteiro = [](qint64 n) {
        return Value::integer(n);
    };
    // A list of text items in the given order, as ColumnPositions.Strings is stored.
    auto textos = [](QStringList itens) {
        std::vector<Value> valores;
        for (const QString& item : itens) {
            valores.push_back(Value::text(item));
        }
        return Value::list(std::move(valores));
    };

    // Template 1 is single-column, so it lists neither Columns nor positions. This agrees with the
    // default of 1 assumed in fluxoDeCadaModelo.
    QTest::newRow("1 unica coluna") << 1 << ""
                                    << "Columns" << ausente;
    QTest::newRow("1 sem posicoes") << 1 << ""
                                    << "ColumnPositions.Strings" << ausente;
    QTest::newRow("1 coluna da largura do papel") << 1 << ""
                                                  << "mmColumnWidth" << inteiro(105000);
    QTest::newRow("1 milimetros") << 1 << ""
                                  << "Units" << nome("utMillimeters");
    QTest::newRow("1 sem evento") << 1 << ""
                                  << "OnPageRequest" << ausente;
    QTest::newRow("1 arquivo") << 1 << ""
                               << "Template.FileName" << texto("C:\\Etiquetas\\Zebra 1 coluna.rtm");
    QTest::newRow("1 EAN-13") << 1 << "ppDBBarCode1"
                              << "BarCodeType" << nome("bcEAN_13");
    QTest::newRow("1 sem digito calculado") << 1 << "ppDBBarCode1"
                                            << "CalcCheckDigit" << Value::boolean(false);
    // The row name pairs 0,33 with 330, just as template 20's row pairs 0,15 with 150.
    QTest::newRow("1 barra de 0,33") << 1 << "ppDBBarCode1"
                                     << "mmBarWidth" << inteiro(330);
    QTest::newRow("1 preco") << 1 << "ppDBText2"
                             << "DataField" << texto("CPRECO");
    QTest::newRow("1 formato de preco") << 1 << "ppDBText2"
                                        << "DisplayFormat" << texto("$#,0.00;($#,0.00)");
    QTest::newRow("1 preco negrito") << 1 << "ppDBText2"
                                     << "Font.Style" << Value::set({QStringLiteral("fsBold")});
    // An empty set is still a listed value. It must be present and empty, not absent.
    QTest::newRow("1 descricao sem negrito") << 1 << "ppDBText1"
                                             << "Font.Style" << Value::set({});
    QTest::newRow("2 bandeja em UTF-8") << 2 << ""
                                        << "PrinterSetup.BinName" << texto("Rolagem contínua");
    QTest::newRow("2 posicoes") << 2 << ""
                                << "ColumnPositions.Strings"
                                << textos({QStringLiteral("15000"), QStringLiteral("48000")});
    QTest::newRow("2 sem agrupar") << 2 << ""
                                   << "PrinterSetup.Collation" << Value::boolean(false);
    QTest::newRow("2 margem esquerda") << 2 << ""
                                       << "PrinterSetup.mmMarginLeft" << inteiro(17000);
    QTest::newRow("3 impressora") << 3 << ""
                                  << "PrinterSetup.PrinterName" << texto("doPDF v7");
    QTest::newRow("3 deslocamento do detalhe") << 3 << "ppDetailBand1"
                                               << "mmBottomOffset" << inteiro(2000);
    QTest::newRow("4 Code 128") << 4 << "ppDBBarCode1"
                                << "BarCodeType" << nome("bcCode128");
    QTest::newRow("4 codificacao automatica") << 4 << "ppDBBarCode1"
                                              << "AutoEncode" << Value::boolean(true);
    QTest::newRow("4 razao 2,2") << 4 << "ppDBBarCode1"
                                 << "mmWideBarRatio" << inteiro(55880);
    QTest::newRow("4 formato com espaco") << 4 << "ppDBText1"
                                          << "DisplayFormat" << texto("!99999;0; ");
    QTest::newRow("4 cabecalho") << 4 << "ppHeaderBand1"
                                 << "mmHeight" << inteiro(529);
    QTest::newRow("4 coluna da largura do papel") << 4 << ""
                                                  << "mmColumnWidth" << inteiro(80000);
    QTest::newRow("4 papel") << 4 << ""
                             << "PrinterSetup.PaperName" << texto("Envelope #10");
    QTest::newRow("4 codigo do papel") << 4 << ""
                                       << "PrinterSetup.PaperSize" << inteiro(160);
    QTest::newRow("5 bandeja em UTF-8") << 5 << ""
                                        << "PrinterSetup.BinName" << texto("Rolagem contínua");
    // The expected bin name is cut short. The test pins exactly the text the stream holds, not a
    // complete word.
    QTest::newRow("6 bandeja cortada")
        << 6 << ""
        << "PrinterSetup.BinName" << texto("Selecionar automaticame");
    QTest::newRow("6 margem direita") << 6 << ""
                                      << "PrinterSetup.mmMarginRight" << inteiro(2500);
    // Template 7 omits ColumnTraversal, while template 10 sets ctLeftToRight on the same band.
    QTest::newRow("7 de cima para baixo") << 7 << "ppDetailBand1"
                                          << "ColumnTraversal" << ausente;
    QTest::newRow("7 transparente") << 7 << "ppDBText2"
                                    << "Transparent" << Value::boolean(true);
    QTest::newRow("7 preco a esquerda") << 7 << "ppDBText2"
                                        << "TextAlignment" << ausente;
    QTest::newRow("7 evento") << 7 << ""
                              << "OnPageRequest" << nome("ppReport1PageRequest");
    QTest::newRow("8 preco promocional") << 8 << "ppDBText2"
                                         << "DataField" << texto("CPRECPRO");
    QTest::newRow("8 preco centrado") << 8 << "ppDBText2"
                                      << "TextAlignment" << nome("taCentered");
    QTest::newRow("8 arquivo em UTF-8")
        << 8 << ""
        << "Template.FileName" << texto("C:\\Etiquetas\\A4 2 Colunas promoção.rtm");
    QTest::newRow("9 papel") << 9 << ""
                             << "PrinterSetup.PaperName" << texto("A4 (210 x 297 mm)");
    QTest::newRow("9 razao 2,2") << 9 << "ppDBBarCode1"
                                 << "mmWideBarRatio" << inteiro(55880);
    QTest::newRow("10 esquerda para direita") << 10 << "ppDetailBand1"
                                              << "ColumnTraversal" << nome("ctLeftToRight");
    // Template 10 omits Collation entirely, while template 2 lists it as false.
    QTest::newRow("10 agrupa") << 10 << ""
                               << "PrinterSetup.Collation" << ausente;
    QTest::newRow("10 De") << 10 << "ppLabel1"
                           << "Caption" << texto("De:");
    QTest::newRow("10 Por em negrito") << 10 << "ppLabel2"
                                       << "Font.Style" << Value::set({QStringLiteral("fsBold")});
    QTest::newRow("10 figura esticada") << 10 << "ppImage1"
                                        << "Stretch" << Value::boolean(true);
    QTest::newRow("10 figura sem proporcao") << 10 << "ppImage1"
                                             << "MaintainAspectRatio" << Value::boolean(false);
    QTest::newRow("10 arquivo") << 10 << ""
                                << "Template.FileName"
                                << texto("C:\\Etiquetas\\3 colunas 10 linhas com Logo e preço "
                                         "DE-POR - Pomoção.rtm");
    QTest::newRow("11 deslocamento") << 11 << "ppDetailBand1"
                                     << "mmBottomOffset" << inteiro(1100);
    // Templates 13 and 23 carry no Units, unlike template 1's utMillimeters.
    QTest::newRow("13 sem unidade") << 13 << ""
                                    << "Units" << ausente;
    QTest::newRow("13 largura") << 13 << ""
                                << "PrinterSetup.mmPaperWidth" << inteiro(210079);
    QTest::newRow("13 altura") << 13 << ""
                               << "PrinterSetup.mmPaperHeight" << inteiro(297127);
    QTest::newRow("13 opaco") << 13 << "ppDBText2"
                              << "Transparent" << ausente;
    QTest::newRow("13 posicoes") << 13 << ""
                                 << "ColumnPositions.Strings"
                                 << textos({"0", "52520", "105039", "157559"});
    QTest::newRow("13 deslocamento") << 13 << "ppDetailBand1"
                                     << "mmBottomOffset" << inteiro(2540);
    QTest::newRow("17 preco em Courier") << 17 << "ppDBText1"
                                         << "Font.Name" << texto("Courier New");
    QTest::newRow("17 preco sem formato") << 17 << "ppDBText1"
                                          << "DisplayFormat" << ausente;
    QTest::newRow("17 cabecalho") << 17 << "ppHeaderBand1"
                                  << "mmHeight" << inteiro(794);
    QTest::newRow("18 cabecalho") << 18 << "ppHeaderBand1"
                                  << "mmHeight" << inteiro(794);
    QTest::newRow("19 lote") << 19 << "ppDBText4"
                             << "DataField" << texto("CLOTE");
    QTest::newRow("19 margem superior") << 19 << ""
                                        << "PrinterSetup.mmMarginTop" << inteiro(13000);
    QTest::newRow("20 barra de 0,15") << 20 << "ppDBBarCode1"
                                      << "mmBarWidth" << inteiro(150);
    QTest::newRow("20 sete colunas") << 20 << ""
                                     << "Columns" << inteiro(7);
    QTest::newRow("21 arquivo com parentese") << 21 << ""
                                              << "Template.FileName"
                                              << texto("C:\\Etiquetas\\7 Colunas x 18 Linhas "
                                                       "sem preço).rtm");
    QTest::newRow("21 impressora") << 21 << ""
                                   << "PrinterSetup.PrinterName" << texto("Microsoft Print to PDF");
    // Template 22 keeps paper size 9, as template 4 keeps 160. Here the width and height rows swap
    // 210000 and 297000 under the landscape orientation.
    QTest::newRow("22 paisagem") << 22 << ""
                                 << "PrinterSetup.Orientation" << nome("poLandscape");
    QTest::newRow("22 largura") << 22 << ""
                                << "PrinterSetup.mmPaperWidth" << inteiro(297000);
    QTest::newRow("22 altura") << 22 << ""
                               << "PrinterSetup.mmPaperHeight" << inteiro(210000);
    QTest::newRow("22 ainda A4") << 22 << ""
                                 << "PrinterSetup.PaperSize" << inteiro(9);
    QTest::newRow("22 detalhe") << 22 << "ppDetailBand1"
                                << "mmHeight" << inteiro(100013);
    QTest::newRow("22 de cima para baixo") << 22 << "ppDetailBand1"
                                           << "ColumnTraversal" << ausente;
    QTest::newRow("22 sem evento") << 22 << ""
                                   << "OnPageRequest" << ausente;
    QTest::newRow("22 preco vermelho") << 22 << "ppDBText2"
                                       << "Font.Color" << nome("clRed");
    QTest::newRow("22 preco de 72") << 22 << "ppDBText2"
                                    << "Font.Size" << inteiro(72);
    QTest::newRow("23 sem unidade") << 23 << ""
                                    << "Units" << ausente;
    QTest::newRow("23 sem evento") << 23 << ""
                                   << "OnPageRequest" << ausente;
    QTest::newRow("23 impressora") << 23 << ""
                                   << "PrinterSetup.PrinterName" << texto("Screen");
    QTest::newRow("23 largura") << 23 << ""
                                << "PrinterSetup.mmPaperWidth" << inteiro(210079);
    QTest::newRow("23 margem superior") << 23 << ""
                                        << "PrinterSetup.mmMarginTop" << inteiro(8636);
    QTest::newRow("23 posicoes") << 23 << ""
                                 << "ColumnPositions.Strings"
                                 << textos({"6350", "57282", "108214", "159147"});
    QTest::newRow("23 opaco") << 23 << "ppDBText2"
                              << "Transparent" << ausente;
}

// One row checks one property of one object in one template.
void TestModelosEmbutidos::fatos() {
    QFETCH(int, id);
    QFETCH(QString, objeto);
    QFETCH(QString, propriedade);
    QFETCH(Value, esperado);
    const Object arvore = arvoreDoModelo(id);
    // An empty object name selects the report itself.
    const Object* alvo = achar(arvore, objeto);
    QVERIFY(alvo);
    const Value* valor = alvo->value(propriedade);
    // For a nil expectation, only the absence of the property is checked.
    if (esperado.kind() == format::Kind::Nil) {
        QVERIFY(!valor);
        return;
    }
    QVERIFY(valor);
    // Equality is checked first, then the tag separately. The same number stored under a different
    // marker than expected still fails.
    QVERIFY(*valor == esperado);
    QCOMPARE(valor->tag(), esperado.tag());
}

// The band and control names are compared in order. For example, template 4 lists its three
// controls in the reverse of template 1's order.
void TestModelosEmbutidos::bandasEControles_data() {
    QTest::addColumn<int>("id");
    QTest::addColumn<QStringList>("bandas");
    QTest::addColumn<QStringList>("controles");
    // A single detail band and no other bands: template 1's layout.
    const QStringList soDetalhe = {"ppDetailBand1"};
    const QStringList tres = {"ppColumnHeaderBand1", "ppDetailBand1", "ppColumnFooterBand1"};
    const QStringList cinco = {"ppHeaderBand1", "ppColumnHeaderBand1", "ppDetailBand1",
                               "ppColumnFooterBand1", "ppFooterBand1"};
    const QStringList cabecalhoDetalheRodape = {"ppHeaderBand1", "ppDetailBand1", "ppFooterBand1"};
    const QStringList textoBarrasPreco = {"ppDBText1", "ppDBBarCode1", "ppDBText2"};
    const QStringList moldura = {"ppShape1", "ppDBText1", "ppDBText2"};

    QTest::newRow("1") << 1 << soDetalhe << textoBarrasPreco;
    QTest::newRow("2") << 2 << tres << textoBarrasPreco;
    QTest::newRow("3") << 3 << tres << textoBarrasPreco;
    QTest::newRow("4") << 4 << cabecalhoDetalheRodape
                       << QStringList{"ppDBText2", "ppDBBarCode1", "ppDBText1"};
    QTest::newRow("5") << 5 << tres << textoBarrasPreco;
    QTest::newRow("6") << 6 << cinco << textoBarrasPreco;
    QTest::newRow("7") << 7 << tres << moldura;
    QTest::newRow("8") << 8 << tres << moldura;
    QTest::newRow("9") << 9 << tres
                       << QStringList{"ppShape1", "ppDBText1", "ppDBText2", "ppDBBarCode1"};
    QTest::newRow("10") << 10 << tres
                        << QStringList{"ppShape1", "ppDBText1", "ppDBText2", "ppLabel1",
                                       "ppLabel2", "ppDBText3", "ppImage1"};
    QTest::newRow("11") << 11 << tres << QStringList{"ppDBText1", "ppDBText3", "ppDBBarCode1"};
    QTest::newRow("12") << 12 << tres << QStringList{"ppDBText1", "ppDBText3"};
    QTest::newRow("13") << 13 << tres << moldura;
    QTest::newRow("14") << 14 << tres << QStringList{"ppDBText1", "ppDBText3", "ppDBBarCode1"};
    QTest::newRow("15") << 15 << tres << QStringList{"ppDBText1", "ppDBText3"};
    QTest::newRow("16") << 16 << tres << QStringList{"ppDBText1", "ppDBText3", "ppDBBarCode1"};
    QTest::newRow("17") << 17 << cinco << QStringList{"ppDBText3", "ppDBBarCode1", "ppDBText1"};
    QTest::newRow("18") << 18 << cinco << QStringList{"ppDBText3", "ppDBBarCode1"};
    QTest::newRow("19") << 19 << cinco
                        << QStringList{"ppDBText1", "ppDBText2", "ppDBText3", "ppDBText4"};
    QTest::newRow("20") << 20 << cinco << QStringList{"ppDBText1", "ppDBText2", "ppDBBarCode1"};
    QTest::newRow("21") << 21 << cinco << QStringList{"ppDBText1", "ppDBText2"};
    QTest::newRow("22") << 22 << tres << moldura;
    QTest::newRow("23") << 23 << tres << QStringList{"ppDBText1", "ppDBText2"};
}

// Every band list includes ppDetailBand1, so child() finds it for each row before its controls are
// compared.
void TestModelosEmbutidos::bandasEControles() {
    QFETCH(int, id);
    QFETCH(QStringList, bandas);
    QFETCH(QStringList, controles);
    const Object arvore = arvoreDoModelo(id);
    QCOMPARE(nomesDosFilhos(arvore), bandas);
    // Only the detail band's children are listed here, because conferirObjeto requires the other
    // bands to be empty.
    QCOMPARE(nomesDosFilhos(*arvore.child(u"ppDetailBand1")), controles);
}

void TestModelosEmbutidos::inteirosNoMarcadorMaisEstreito() {
    // Every integer of every template, by the marker that carries it.
    QMap<format::Tag, QList<qint64>> porMarcador;
    // Integers from all 23 templates are pooled, including items of lists, before any range is
    // checked.
    for (int id = 1; id <= 23; ++id) {
        contarInteiros(arvoreDoModelo(id), porMarcador);
    }
    // keys() returns the tags in ascending order, so the expected list must follow the enum's
    // order. No other integer tag may appear in any template.
    QCOMPARE(porMarcador.keys(),
             (QList{format::Tag::Int8, format::Tag::Int16, format::Tag::Int32}));
    qsizetype total = 0;
    // These ranges do not overlap, and each lies above the previous tag's limit. Int16 starts at
    // 150, past the largest signed 8-bit value of 127. Int32 starts at 32808, past 32767. Every
    // integer is therefore held by the narrowest of these tags that fits it: 297127 needs Int32,
    // and 150 needs Int16.
    const std::tuple<format::Tag, qint64, qint64> faixas[] = {{format::Tag::Int8, 0, 72},
                                                              {format::Tag::Int16, 150, 32666},
                                                              {format::Tag::Int32, 32808, 297127}};
    for (const auto& [marcador, menor, maior] : faixas) {
        const QList<qint64>& numeros = porMarcador[marcador];
        QCOMPARE(*std::min_element(numeros.cbegin(), numeros.cend()), menor);
        QCOMPARE(*std::max_element(numeros.cbegin(), numeros.cend()), maior);
        total += numeros.size();
    }
    // The total of all integers across the templates. A template that gains or drops one integer
    // anywhere changes this count.
    QCOMPARE(total, 927);
}

void TestModelosEmbutidos::fimDosFluxos() {
    // Template 1 ends on a control of its detail band: the control's list
    // ends, then the band's children, the report's children and the stream.
    QVERIFY(fluxoDoModelo(1).endsWith(QByteArray("BandType") + QByteArray::fromHex("0204"
                                                                                   "0000000000")));
    // Template 4 ends on an empty footer band.
    const QByteArray fim4 = QByteArray("mmPrintPosition") + QByteArray::fromHex("0200"
                                                                                "00000000");
    // Template 4's stream must end with this exact tail.
    QVERIFY(fluxoDoModelo(4).endsWith(fim4));
    // The negative pattern has one zero byte more than fim4's tail. This pins the trailing run of
    // zeros to its exact length.
    QVERIFY(!fluxoDoModelo(4).endsWith(QByteArray::fromHex("0200"
                                                           "0000000000")));
}

void TestModelosEmbutidos::figuraDoModelo10() {
    const Object arvore = arvoreDoModelo(10);
    // The lookup result is used directly, so template 10 must hold ppImage1.
    const Value* dados = achar(arvore, QStringLiteral("ppImage1"))->value(u"Picture.Data");
    QVERIFY(dados);
    const QByteArray bloco = dados->bytes();
    // The block opens with this eleven-byte prefix before the image bytes.
    const QByteArray classe = QByteArray::fromHex("0A") + "TPNGObject";
    QVERIFY(bloco.startsWith(classe));
    // Everything after the prefix is taken as the PNG file.
    const QByteArray png = bloco.mid(classe.size());

    // The picture must match the PNG resource file byte for byte.
    QFile recurso(arquivoDaFonte(QStringLiteral("modelos/recursos/logo-farmacia.png")));
    QVERIFY(recurso.open(QIODevice::ReadOnly));
    QCOMPARE(png, recurso.readAll());
    // The block holds exactly the 11-byte prefix and the PNG, with nothing trailing.
    QCOMPARE(bloco.size(), 11 + png.size());

    // The standard eight-byte PNG signature.
    QVERIFY(png.startsWith("\x89PNG\r\n\x1a\n"));
    QList<QByteArray> pedacos;
    // Chunks start after the eight-byte signature. Each one holds a 4-byte big-endian length, a
    // 4-byte type, the data and a 4-byte CRC. The loop runs while a length and a type still fit.
    for (qsizetype i = 8; i + 8 <= png.size();) {
        const auto tamanho = qFromBigEndian<quint32>(png.constData() + i);
        pedacos.append(png.mid(i + 4, 4));
        if (pedacos.last() == "IHDR") {
            const char* cabecalho = png.constData() + i + 8;
            // The IHDR data starts with width and height as big-endian 32-bit values. Both must be
            // 225, matching the size QImage reports below.
            QCOMPARE(qFromBigEndian<quint32>(cabecalho), 225u);
            QCOMPARE(qFromBigEndian<quint32>(cabecalho + 4), 225u);
            QCOMPARE(cabecalho[8], char(8));  // bits per sample
            QCOMPARE(cabecalho[9], char(3));  // indexed colour
            QCOMPARE(cabecalho[12], char(0)); // not interlaced
        }
        if (pedacos.last() == "PLTE") {
            // 147 bytes: 49 palette entries of three bytes each, matching the 49 colours QImage
            // reports below.
            QCOMPARE(tamanho, 49u * 3u);
        }
        // Skips the length and type fields, the data and the CRC: 12 bytes plus the chunk length.
        i += 12 + tamanho;
    }
    // Exactly these four chunks in this order, so no optional chunks are present.
    QCOMPARE(pedacos, (QList<QByteArray>{"IHDR", "PLTE", "IDAT", "IEND"}));

    // Decoding with Qt confirms an 8-bit indexed image of 225 by 225 pixels with 49 colours.
    const QImage imagem = QImage::fromData(png, "PNG");
    QCOMPARE(imagem.size(), QSize(225, 225));
    QCOMPARE(imagem.format(), QImage::Format_Indexed8);
    QCOMPARE(imagem.colorCount(), 49);
}

// Runs the slots without constructing any application object.
QTEST_APPLESS_MAIN(TestModelosEmbutidos)
#include "tst_modelos_embutidos.moc"
