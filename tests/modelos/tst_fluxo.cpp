// The template stream format: how values are written, what the readers refuse
// and where, and that whatever is read writes back to the same bytes.
#include "plataforma/relatorio/format/Description.h"
#include "plataforma/relatorio/format/HexText.h"
#include "plataforma/relatorio/format/Reader.h"
#include "plataforma/relatorio/format/Writer.h"

#include <QTest>

using format::FormatError;
using format::Object;
using format::Tag;
using format::Value;

namespace {

// Turns a string of hex digits into bytes. It keeps the byte fixtures below readable.
QByteArray hex(const char* digitos) {
    return QByteArray::fromHex(digitos);
}

// "TPF0", then an object of class "TX" with an empty name.
const QByteArray Cabeca = hex("54504630"
                              "025458"
                              "00");

// A stream whose root lists one property "P" with the given value bytes.
QByteArray fluxoComValor(const QByteArray& valor) {
    // Cabeca is 8 bytes and "0150" adds 2 more, so the value marker lands at offset 10, the offset
    // many malformed rows expect. The three trailing zeros close the property list, the child list
    // and the stream.
    return Cabeca + hex("0150") + valor + hex("000000");
}

// The bytes the writer gives a value, cut out of a one-property stream.
QByteArray bytesDoValor(const Value& valor) {
    // Writes a TX object whose only property is P, then keeps the bytes between the header plus
    // "0150" and the three closing zeros. For Value::integer(5) the stream is 15 bytes, inicio is
    // 10, and the slice of 15 - 10 - 3 = 2 bytes is 0205.
    const Object objeto{QStringLiteral("TX"), QString(), {}, {{QStringLiteral("P"), valor}}, {}};
    const QByteArray bytes = format::writeStream(objeto);
    const qsizetype inicio = Cabeca.size() + 2;
    return bytes.sliced(inicio, bytes.size() - inicio - 3);
}

Object objetoVazio(const QString& classe) {
    return {classe, QString(), {}, {}, {}};
}

// Nests quantas lists: an empty list, wrapped quantas - 1 times, so 3 gives [[[]]]. Values below 2
// still give one empty list.
Value listasAninhadas(int quantas) {
    Value valor = Value::list({});
    for (int i = 1; i < quantas; ++i) {
        valor = Value::list({valor});
    }
    return valor;
}

} // namespace

class TestFluxo : public QObject {
    Q_OBJECT

private slots:
    void inteiroUsaOMarcadorMaisEstreito_data();
    void inteiroUsaOMarcadorMaisEstreito();
    void textoPorSeusCaracteres_data();
    void textoPorSeusCaracteres();
    void conjuntos_data();
    void conjuntos();
    void identificadorETextoDiferemSoNoMarcador();
    void fluxoTerminaComOFimDaRaiz();
    void marcadoresRarosVoltamByteAByte();
    void textoDeOitoBitsNaPaginaOcidental();
    void fluxoMalformado_data();
    void fluxoMalformado();
    void textoHexMalformado_data();
    void textoHexMalformado();
    void textoHexIdaEVolta();
    void escritorRecusaArvoreQueNaoCabe_data();
    void escritorRecusaArvoreQueNaoCabe();
    void profundidadeNoLimite();
};

// The rows sit on the boundaries where the chosen marker changes, with bytes in little-endian
// order. 127 fits one byte after marker 02, but 128 needs marker 03 with 80 00. -128 fits as 80,
// while -129 takes 7F FF. 32768 moves to marker 04 with four bytes, and 2147483648, past 32 bits,
// needs marker 13 with eight.
void TestFluxo::inteiroUsaOMarcadorMaisEstreito_data() {
    QTest::addColumn<qint64>("numero");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("zero") << qint64(0) << hex("0200");
    QTest::newRow("127") << qint64(127) << hex("027F");
    QTest::newRow("128") << qint64(128) << hex("038000");
    QTest::newRow("-1") << qint64(-1) << hex("02FF");
    QTest::newRow("-128") << qint64(-128) << hex("0280");
    QTest::newRow("-129") << qint64(-129) << hex("037FFF");
    QTest::newRow("32767") << qint64(32767) << hex("03FF7F");
    QTest::newRow("32768") << qint64(32768) << hex("0400800000");
    QTest::newRow("-32768") << qint64(-32768) << hex("030080");
    QTest::newRow("-32769") << qint64(-32769) << hex("04FF7FFFFF");
    QTest::newRow("30000") << qint64(30000) << hex("033075");
    QTest::newRow("105000") << qint64(105000) << hex("04289A0100");
    QTest::newRow("381") << qint64(381) << hex("037D01");
    QTest::newRow("maior de 32 bits") << qint64(2147483647) << hex("04FFFFFF7F");
    QTest::newRow("menor de 32 bits") << qint64(-2147483648) << hex("0400000080");
    QTest::newRow("alem de 32 bits") << qint64(2147483648) << hex("130000008000000000");
}

// Each row is checked both ways: the writer must produce exactly these bytes, and reading them
// must give the number back.
void TestFluxo::inteiroUsaOMarcadorMaisEstreito() {
    QFETCH(qint64, numero);
    QFETCH(QByteArray, bytes);
    QCOMPARE(bytesDoValor(Value::integer(numero)).toHex(), bytes.toHex());
    const Object lido = format::readStream(fluxoComValor(bytes));
    QCOMPARE(lido.value(u"P")->toInteger(), numero);
}

// Plain ASCII up to 255 characters gets marker 06 with a one-byte length, and 256 characters move
// to 0C with the four-byte length 00 01 00 00. Any non-ASCII character, even í, sends the text to
// marker 14 with a four-byte count of UTF-8 bytes. 300 é take 600 bytes, 0x258, written 58 02 00
// 00, and the 16 characters of "Rolagem contínua" take 17 bytes, 0x11.
void TestFluxo::textoPorSeusCaracteres_data() {
    QTest::addColumn<QString>("texto");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("vazio") << QString() << hex("0600");
    QTest::newRow("rolagem continua")
        << QStringLiteral("Rolagem contínua")
        << hex("1411000000") + QStringLiteral("Rolagem contínua").toUtf8();
    const QString ascii255(255, u'a');
    QTest::newRow("255 ASCII") << ascii255 << hex("06FF") + ascii255.toLatin1();
    const QString ascii256(256, u'a');
    QTest::newRow("256 ASCII") << ascii256 << hex("0C00010000") + ascii256.toLatin1();
    const QString acentos300(300, u'é');
    QTest::newRow("300 acentos") << acentos300 << hex("1458020000") + acentos300.toUtf8();
    // The trailing space is written and read back as is, so text is never trimmed.
    QTest::newRow("formato com espaco no fim")
        << QStringLiteral("!99999;0; ") << hex("060A") + QByteArray("!99999;0; ");
}

void TestFluxo::textoPorSeusCaracteres() {
    QFETCH(QString, texto);
    QFETCH(QByteArray, bytes);
    QCOMPARE(bytesDoValor(Value::text(texto)).toHex(), bytes.toHex());
    QCOMPARE(format::readStream(fluxoComValor(bytes)).value(u"P")->toText(), texto);
}

// A set is marker 0B, then each member with a one-byte length, then a closing 00. The empty set is
// therefore just 0B 00.
void TestFluxo::conjuntos_data() {
    QTest::addColumn<QStringList>("membros");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("vazio") << QStringList() << hex("0B00");
    QTest::newRow("negrito") << QStringList{QStringLiteral("fsBold")}
                             << hex("0B06") + QByteArray("fsBold") + hex("00");
    QTest::newRow("dois membros") << QStringList{QStringLiteral("fsBold"),
                                                 QStringLiteral("fsItalic")}
                                  << hex("0B06") + QByteArray("fsBold") + hex("08") +
                                         QByteArray("fsItalic") + hex("00");
}

void TestFluxo::conjuntos() {
    QFETCH(QStringList, membros);
    QFETCH(QByteArray, bytes);
    QCOMPARE(bytesDoValor(Value::set(membros)).toHex(), bytes.toHex());
    QCOMPARE(format::readStream(fluxoComValor(bytes)).value(u"P")->members(), membros);
}

// The two encodings share length and characters and differ only in the marker, 07 against 06.
// Equality still tells them apart, so a value's kind takes part in the comparison.
void TestFluxo::identificadorETextoDiferemSoNoMarcador() {
    const QString nome = QStringLiteral("Selecionados");
    QCOMPARE(bytesDoValor(Value::identifier(nome)), hex("070C") + nome.toLatin1());
    QCOMPARE(bytesDoValor(Value::text(nome)), hex("060C") + nome.toLatin1());
    QVERIFY(!(Value::identifier(nome) == Value::text(nome)));
}

void TestFluxo::fluxoTerminaComOFimDaRaiz() {
    // A band without controls: its properties, 00, 00; then the report's
    // child list end and the stream's end.
    Object banda = objetoVazio(QStringLiteral("TppFooterBand"));
    banda.properties.push_back({QStringLiteral("mmHeight"), Value::integer(0)});
    Object relatorio = objetoVazio(QStringLiteral("TppReport"));
    relatorio.children.push_back(banda);
    const QByteArray bytes = format::writeStream(relatorio);
    // The report has no properties, so its empty property list ends before the band, and four
    // zeros follow the band's 02 00 value.
    QVERIFY(bytes.endsWith(QByteArray("mmHeight") + hex("0200"
                                                        "00000000")));
    // The five-zero check rules out any terminator beyond those four.
    QVERIFY(!bytes.endsWith(hex("0200"
                                "0000000000")));
}

// Several properties use forms the writer would not pick for a new value. I32 and I64 are wider
// than needed, Lon is a short text under the long marker, and Cur and U16 use 8-bit and UTF-16
// text. Writing the read object back byte for byte therefore shows the reader keeps each value's
// original encoding.
void TestFluxo::marcadoresRarosVoltamByteAByte() {
    const QByteArray propriedades = hex("03457374"
                                        "05"
                                        "00000000000000C0FF3F") + // Est: extended 1.5
                                    hex("0353696D"
                                        "0F"
                                        "0000403F") + // Sim: single 0.75
                                    hex("034D6F65"
                                        "10"
                                        "40E2010000000000") + // Moe: currency 12.3456
                                    hex("03446174"
                                        "11"
                                        "0000000010F9E540") + // Dat: date 45000.5
                                    hex("034E696C"
                                        "0D") + // Nil: nil
                                    hex("03553136"
                                        "12"
                                        "03000000"
                                        "4100E70000D8") + // U16: "Aç" and a lone surrogate
                                    hex("03493634"
                                        "13"
                                        "FBFFFFFFFFFFFFFF") + // I64: -5, wider than it needs
                                    hex("03493332"
                                        "04"
                                        "05000000") + // I32: 5, wider than it needs
                                    hex("034C6F6E"
                                        "0C"
                                        "03000000"
                                        "806162") + // Lon: "€ab", short but long
                                    hex("03437572"
                                        "06"
                                        "02"
                                        "E941") + // Cur: "éA" in 8 bits
                                    hex("03436F6C"
                                        "0E"
                                        "0203"
                                        "01"
                                        "044E6F6D65"
                                        "060178"
                                        "00"
                                        "01"
                                        "00"
                                        "00") + // Col
                                    hex("034C6973"
                                        "01"
                                        "01020500"
                                        "0600"
                                        "00") + // Lis: [[5], ""]
                                    hex("0356617A"
                                        "0100") + // Vaz: empty list
                                    hex("03426C6F"
                                        "0A"
                                        "00000000") + // Blo: empty block
                                    hex("03436F6E"
                                        "0B"
                                        "06") +
                                    QByteArray("fsBold") + hex("08") + QByteArray("fsItalic") +
                                    hex("00") + // Con: set
                                    hex("03496474"
                                        "0700") + // Idt: empty identifier
                                    hex("03557466"
                                        "14"
                                        "03000000"
                                        "616263"); // Utf: ASCII in UTF-8
    // The first child has prefix F2 followed by the position value 02 05. The second has prefix F1
    // and no position. Each is a TFilho with a one-character name and no properties or children.
    const QByteArray filhos = hex("F2"
                                  "0205"
                                  "06") +
                              QByteArray("TFilho") +
                              hex("0166"
                                  "0000") +
                              hex("F1"
                                  "06") +
                              QByteArray("TFilho") +
                              hex("0167"
                                  "0000");
    // The root is followed by its properties, a 00 ending them, the two children, a 00 ending the
    // child list, and the stream's final 00.
    const QByteArray bytes = hex("54504630"
                                 "06") +
                             QByteArray("TExoti") + hex("04") + QByteArray("raiz") + propriedades +
                             hex("00") + filhos +
                             hex("00"
                                 "00");

    const Object lido = format::readStream(bytes);
    QCOMPARE(format::writeStream(lido).toHex(), bytes.toHex());

    QCOMPARE(lido.value(u"Est")->toReal(), 1.5);
    QCOMPARE(lido.value(u"Sim")->toReal(), 0.75);
    QCOMPARE(lido.value(u"Moe")->toReal(), 12.3456);
    QCOMPARE(lido.value(u"Dat")->toReal(), 45000.5);
    QCOMPARE(lido.value(u"Nil")->kind(), format::Kind::Nil);
    QCOMPARE(lido.value(u"U16")->toText(), QStringLiteral("Aç") + QChar(0xD800));
    QCOMPARE(lido.value(u"I64")->toInteger(), -5);
    QCOMPARE(lido.value(u"I32")->tag(), Tag::Int32);
    QCOMPARE(lido.value(u"Lon")->toText(), QStringLiteral("€ab"));
    QCOMPARE(lido.value(u"Cur")->toText(), QStringLiteral("éA"));
    // Col holds two items: the first has order 3 and one text property x, the second has neither
    // an order nor properties.
    const auto& itens = lido.value(u"Col")->collectionItems();
    QCOMPARE(itens.size(), 2u);
    QCOMPARE(itens[0].order->toInteger(), 3);
    QCOMPARE(itens[0].properties.at(0).value.toText(), QStringLiteral("x"));
    QVERIFY(!itens[1].order && itens[1].properties.empty());
    QCOMPARE(lido.value(u"Lis")->items().at(0).items().at(0).toInteger(), 5);
    QCOMPARE(lido.value(u"Con")->members(),
             (QStringList{QStringLiteral("fsBold"), QStringLiteral("fsItalic")}));
    QCOMPARE(lido.children.size(), 2u);
    // Only the F2 child carries a position; the F1 child has a prefix with no position.
    QCOMPARE(lido.children[0].prefix->position->toInteger(), 5);
    QVERIFY(lido.children[1].prefix && !lido.children[1].prefix->position);

    // describe renders the tree as indented text with Portuguese labels. It names a value's kind,
    // such as currency, and a child's prefix byte with its position and that position's integer
    // width.
    const QString descricao = format::describe(lido);
    QVERIFY(descricao.contains(u"  Moe = 12.3456 (moeda)\n"));
    QVERIFY(descricao.contains(u"  TFilho f [prefixo F2, posição 5 (inteiro de 8 bits)]\n"));
}

void TestFluxo::textoDeOitoBitsNaPaginaOcidental() {
    // Bytes 80 to 9F are where the western code page and Latin-1 part ways.
    const QByteArray bytes = fluxoComValor(hex("0603"
                                               "809396"));
    const Object lido = format::readStream(bytes);
    // The bytes 80, 93 and 96 read as €, “ and –. Writing gives back the same three 8-bit bytes
    // rather than switching to UTF-8, because the read value keeps its encoding.
    QCOMPARE(lido.value(u"P")->toText(), QStringLiteral("€“–"));
    QCOMPARE(format::writeStream(lido), bytes);
}

// Each row is a stream and the offset where the reader must report the fault. With the 8-byte
// Cabeca and "0150", offset 10 is the value marker and 11 the first byte after it.
void TestFluxo::fluxoMalformado_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<qsizetype>("posicao");
    // This valid one-property stream ends in three zeros, and the last three rows cut, extend or
    // splice it.
    const QByteArray valido = fluxoComValor(hex("0205"));

    QTest::newRow("vazio") << QByteArray() << qsizetype(0);
    QTest::newRow("assinatura errada") << hex("54504631"
                                              "025458"
                                              "00000000")
                                       << qsizetype(0);
    QTest::newRow("texto em vez de fluxo") << QByteArray("object ppReport1") << qsizetype(0);
    // A cut signature is reported at 3, the end of the data. A stream holding only the signature
    // is reported at 4, where the class name should begin.
    QTest::newRow("assinatura cortada") << hex("545046") << qsizetype(3);
    QTest::newRow("so a assinatura") << hex("54504630") << qsizetype(4);
    QTest::newRow("nome de classe vazio") << hex("54504630"
                                                 "00"
                                                 "000000")
                                          << qsizetype(4);
    QTest::newRow("nome de classe alem do fim") << hex("54504630"
                                                       "0554")
                                                << qsizetype(4);
    // An unknown marker and a zero marker are both reported at the marker itself, offset 10.
    QTest::newRow("marcador desconhecido") << fluxoComValor(hex("15")) << qsizetype(10);
    QTest::newRow("marcador zero") << fluxoComValor(hex("00")) << qsizetype(10);
    // A short text whose length byte asks for more than remains is reported at 11, the length
    // field, and not at the end of the data. The block, long text and UTF-16 rows do the same with
    // their four-byte counts.
    QTest::newRow("texto curto alem do fim") << Cabeca + hex("0150"
                                                             "06FF41")
                                             << qsizetype(11);
    QTest::newRow("bloco alem do fim") << fluxoComValor(hex("0AFFFFFFFF")) << qsizetype(11);
    QTest::newRow("texto longo alem do fim") << fluxoComValor(hex("0C10000000")) << qsizetype(11);
    QTest::newRow("UTF-16 de contagem enorme") << fluxoComValor(hex("12FFFFFFFF")) << qsizetype(11);
    // A cut extended real is reported at its marker, offset 10. A cut integer is reported at 11,
    // and invalid UTF-8 at 10.
    QTest::newRow("real estendido cortado") << Cabeca + hex("0150"
                                                            "05000000")
                                            << qsizetype(10);
    QTest::newRow("inteiro cortado") << Cabeca + hex("0150"
                                                     "0401")
                                     << qsizetype(11);
    QTest::newRow("UTF-8 invalido") << fluxoComValor(hex("1402000000C328")) << qsizetype(10);
    QTest::newRow("item de colecao sem 01") << fluxoComValor(hex("0E0500")) << qsizetype(11);
    // Prefix F2 sits at offset 4, and at 5 comes a text value where the position must be an
    // integer.
    QTest::newRow("posicao do prefixo nao inteira") << hex("54504630"
                                                           "F2"
                                                           "0641"
                                                           "025458"
                                                           "000000")
                                                    << qsizetype(5);
    // The missing final 00 is reported where it should have been. A trailing byte is reported at
    // the old size. A second root is reported where the stream's end byte was expected.
    QTest::newRow("sem o 00 final") << valido.chopped(1) << valido.size() - 1;
    QTest::newRow("bytes depois do fim") << valido + hex("00") << valido.size();
    QTest::newRow("segunda raiz") << valido.chopped(1) + hex("025458"
                                                             "00"
                                                             "00"
                                                             "00")
                                  << valido.size() - 1;
    // One hundred list openings start at offset 10. The root counts as the first level and 63
    // lists under it reach the limit, so the 64th list, at 10 + 63, is refused.
    QTest::newRow("listas aninhadas demais")
        << fluxoComValor(QByteArray(100, '\x01') + QByteArray(101, '\0')) << qsizetype(10 + 63);

    // Each nested object costs 5 bytes: class 025458, an empty name, and the end of its
    // properties. Seventy are closed by 70 child-list ends plus the stream's end, which makes 71
    // zeros. The 65th object, starting at 4 + 64 * 5 = 324, is refused.
    QByteArray objetos = hex("54504630");
    for (int i = 0; i < 70; ++i) {
        objetos += hex("025458"
                       "00"
                       "00");
    }
    objetos += QByteArray(71, '\0');
    QTest::newRow("objetos aninhados demais") << objetos << qsizetype(4 + 64 * 5);
}

// Both the offset and the message prefix are checked, and the prefix has the same offset worked
// into it.
void TestFluxo::fluxoMalformado() {
    QFETCH(QByteArray, bytes);
    QFETCH(qsizetype, posicao);
    try {
        format::readStream(bytes);
        QFAIL("the reader accepted a malformed stream");
    } catch (const FormatError& erro) {
        QCOMPARE(erro.offset(), posicao);
        // In Portuguese, as the designer and the command line show it.
        QVERIFY2(erro.message().startsWith(
                     QStringLiteral("Modelo inválido na posição %1: ").arg(posicao)),
                 qPrintable(erro.message()));
    }
}

// Offsets are character indexes, and only uppercase 0-9 and A-F in pairs are accepted. Seven
// digits leave a lone digit at 6, lowercase a sits at 8, the space at 4, the x of 0x at 1, G at 1
// and É at 6.
void TestFluxo::textoHexMalformado_data() {
    QTest::addColumn<QString>("texto");
    QTest::addColumn<qsizetype>("posicao");
    QTest::newRow("comprimento impar") << QStringLiteral("5450463") << qsizetype(6);
    QTest::newRow("minuscula") << QStringLiteral("54504630ab") << qsizetype(8);
    QTest::newRow("espaco") << QStringLiteral("5450 46300") << qsizetype(4);
    QTest::newRow("prefixo 0x") << QStringLiteral("0x5450") << qsizetype(1);
    QTest::newRow("letra alem de F") << QStringLiteral("5G") << qsizetype(1);
    QTest::newRow("nao ASCII") << QStringLiteral("545046É0") << qsizetype(6);
}

void TestFluxo::textoHexMalformado() {
    QFETCH(QString, texto);
    QFETCH(qsizetype, posicao);
    try {
        format::textToStream(texto);
        QFAIL("a malformed template text was accepted");
    } catch (const FormatError& erro) {
        QCOMPARE(erro.offset(), posicao);
    }
}

// All 256 byte values become 512 uppercase characters and come back unchanged. Empty text gives an
// empty stream rather than an error.
void TestFluxo::textoHexIdaEVolta() {
    QByteArray todos;
    for (int b = 0; b < 256; ++b) {
        todos.append(static_cast<char>(b));
    }
    const QString texto = format::streamToText(todos);
    QCOMPARE(texto.size(), 512);
    QVERIFY(texto.startsWith(u"000102") && texto.endsWith(u"FDFEFF"));
    QCOMPARE(format::textToStream(texto), todos);
    QCOMPARE(format::textToStream(QString()), QByteArray());
}

// Each row is a tree the writer must refuse with FormatError: an empty class name, and a
// 240-character class name.
void TestFluxo::escritorRecusaArvoreQueNaoCabe_data() {
    QTest::addColumn<Object>("arvore");
    QTest::newRow("classe vazia") << objetoVazio(QString());
    QTest::newRow("classe de 240 bytes") << objetoVazio(QString(240, u'T'));

    Object comPrefixo = objetoVazio(QString(240, u'T'));
    // A prefix must agree with its position. Refused cases are the PositionFlag set but no
    // position given, a position without the flag, and a position that is text instead of an
    // integer.
    comPrefixo.prefix = format::Prefix{format::PositionFlag, std::nullopt};
    QTest::newRow("prefixo sem a posicao que anuncia") << comPrefixo;
    comPrefixo.prefix = format::Prefix{0, Value::integer(1)};
    QTest::newRow("posicao que o prefixo nao anuncia") << comPrefixo;
    comPrefixo.prefix = format::Prefix{format::PositionFlag, Value::text(QStringLiteral("1"))};
    QTest::newRow("posicao que nao e inteiro") << comPrefixo;

    auto comPropriedade = [](const QString& nome, const Value& valor) {
        Object objeto = objetoVazio(QStringLiteral("TX"));
        objeto.properties.push_back({nome, valor});
        return objeto;
    };
    // Property-level refusals cover an empty name, a name with characters outside the western code
    // page, and an identifier of 256 characters, one more than a one-byte length can hold. They
    // also cover an empty set member and 64 lists nested under the root.
    QTest::newRow("propriedade sem nome") << comPropriedade(QString(), Value::integer(1));
    QTest::newRow("nome fora da pagina ocidental")
        << comPropriedade(QStringLiteral("Łódź"), Value::integer(1));
    QTest::newRow("identificador de 256 bytes")
        << comPropriedade(QStringLiteral("P"), Value::identifier(QString(256, u'x')));
    QTest::newRow("membro de conjunto vazio")
        << comPropriedade(QStringLiteral("P"), Value::set({QString()}));
    QTest::newRow("listas aninhadas demais")
        << comPropriedade(QStringLiteral("P"), listasAninhadas(64));
}

void TestFluxo::escritorRecusaArvoreQueNaoCabe() {
    QFETCH(Object, arvore);
    QVERIFY_THROWS_EXCEPTION(FormatError, format::writeStream(arvore));
}

// This is the deepest nesting accepted: 63 lists are written and read back equal, while 64 are
// refused both by the writer above and by the reader in the malformed rows.
void TestFluxo::profundidadeNoLimite() {
    // The root is the first level; 63 lists under it reach the limit.
    Object raiz = objetoVazio(QStringLiteral("TX"));
    raiz.properties.push_back({QStringLiteral("P"), listasAninhadas(63)});
    const QByteArray bytes = format::writeStream(raiz);
    QCOMPARE(format::readStream(bytes), raiz);
}

QTEST_APPLESS_MAIN(TestFluxo)
#include "tst_fluxo.moc"
