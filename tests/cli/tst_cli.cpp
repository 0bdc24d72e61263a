// etiquetas-cli run as a user runs it: exit codes, what it prints, what it writes.
#include "modelos/ModelosHex.h"
#include "plataforma/relatorio/format/HexText.h"
#include "tests/apoio/Arquivos.h"
#include "tests/apoio/Execucao.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <filesystem>
#include <sys/stat.h>

// Each test runs etiquetas-cli through executarCli and checks the exit code, standard output and
// standard error it hands back in an Execucao, plus whatever the run left on disk.
class TestCli : public QObject {
    Q_OBJECT

private slots:
    void modeloGravaOArquivo();
    void modeloSubstituiSemPerguntar();
    void modeloInexistente_data();
    void modeloInexistente();
    void arquivoQueNaoSeGrava();
    void modeloNumaFifo();
    void modeloNumaPasta();
    void textoDoModelo();
    void textoDeArquivoMalformado();
    void textoDeArquivoInexistente();
    void textoDeArquivoGrandeDemais_data();
    void textoDeArquivoGrandeDemais();
    void usoIncorreto_data();
    void usoIncorreto();

private:
    // Created once for the whole object and kept until it is destroyed, so files stay between
    // tests and between data rows; each test therefore uses its own file name.
    QTemporaryDir m_pasta;
};

// The file name has spaces and a non-ASCII letter, so the path must reach the program intact. The
// expected bytes are built in-process: ModeloHexA4 fills texto for template 8, textToStream turns
// it into bytes, and the written file must match them byte for byte. Both output streams must stay
// empty.
void TestCli::modeloGravaOArquivo() {
    const QString arquivo = m_pasta.filePath(QStringLiteral("A4 2 Colunas promoção.rtm"));
    // The modelo command takes a template id and a target path.
    const Execucao execucao = executarCli({QStringLiteral("modelo"), QStringLiteral("8"), arquivo});
    QCOMPARE(execucao.codigo, 0);
    QCOMPARE(execucao.saida, QString());
    QCOMPARE(execucao.erro, QString());
    QString texto;
    modelos::ModeloHexA4(8, texto);
    QCOMPARE(lerArquivo(arquivo), format::textToStream(texto));
}

// A 50000-byte file is already at the path, and it is overwritten with no prompt. The whole file
// is compared, so any old 'x' bytes left past the template's length would fail the test.
void TestCli::modeloSubstituiSemPerguntar() {
    const QString arquivo = m_pasta.filePath(QStringLiteral("existente.rtm"));
    QVERIFY(escreverArquivo(arquivo, QByteArray(50000, 'x')));
    QCOMPARE(executarCli({QStringLiteral("modelo"), QStringLiteral("19"), arquivo}).codigo, 0);
    QString texto;
    // The expected text for template 19 comes from ModeloHexA4Extra, not ModeloHexA4.
    modelos::ModeloHexA4Extra(19, texto);
    QCOMPARE(lerArquivo(arquivo), format::textToStream(texto));
}

// Valid ids run from 1 to 23. The rows take the values just outside both ends (0 and 24), a
// negative number, a word, a fraction and an empty argument.
void TestCli::modeloInexistente_data() {
    QTest::addColumn<QString>("id");
    QTest::newRow("0") << "0";
    QTest::newRow("24") << "24";
    QTest::newRow("negativo") << "-1";
    QTest::newRow("texto") << "um";
    QTest::newRow("fracao") << "1.5";
    QTest::newRow("vazio") << "";
}

// Each row is a usage error with exit code 2. The message quotes the id as typed, and the usage
// text follows on the next line. Every row uses the same file name in the shared folder, so a file
// left by any row would also fail the rows after it.
void TestCli::modeloInexistente() {
    QFETCH(QString, id);
    const QString arquivo = m_pasta.filePath(QStringLiteral("inexistente.rtm"));
    const Execucao execucao = executarCli({QStringLiteral("modelo"), id, arquivo});
    QCOMPARE(execucao.codigo, 2);
    QVERIFY2(execucao.erro.startsWith(
                 QStringLiteral(
                     "etiquetas-cli: Modelo inexistente: \"%1\". Os modelos vão de 1 a 23.\nUso: ")
                     .arg(id)),
             qPrintable(execucao.erro));
    QVERIFY(!QFile::exists(arquivo));
}

// The parent folder does not exist, so the file cannot be created. This is a runtime failure with
// exit code 1. Standard error holds exactly one line with the program name, the quoted path and
// the system's reason, and no usage text.
void TestCli::arquivoQueNaoSeGrava() {
    const QString arquivo = m_pasta.filePath(QStringLiteral("nao-existe/x.rtm"));
    const Execucao execucao = executarCli({QStringLiteral("modelo"), QStringLiteral("1"), arquivo});
    QCOMPARE(execucao.codigo, 1);
    QCOMPARE(execucao.erro,
             QStringLiteral("etiquetas-cli: Cannot create file \"%1\". No such file or directory\n")
                 .arg(arquivo));
}

// A FIFO stays a FIFO, and the reader at its other end gets the template.
void TestCli::modeloNumaFifo() {
    // mkfifo must succeed with owner-only read and write.
    const QString fifo = m_pasta.filePath(QStringLiteral("fifo.rtm"));
    QCOMPARE(mkfifo(QFile::encodeName(fifo), 0600), 0);
    // cat is started on the FIFO before the CLI runs, because opening a FIFO for writing blocks
    // until a reader has the other end open.
    ProgramaEmExecucao leitor(QStringLiteral("cat"), {fifo});
    QVERIFY(leitor.iniciou());
    const Execucao execucao = executarCli({QStringLiteral("modelo"), QStringLiteral("1"), fifo});
    // Waits up to 30000 ms. cat only ends once every writer has closed the FIFO, so this also
    // proves the CLI closed it.
    QVERIFY(leitor.terminouEm(30000));
    QCOMPARE(execucao.codigo, 0);
    QString texto;
    // The expected text for template 1 comes from ModeloHexTermico.
    modelos::ModeloHexTermico(1, texto);
    QCOMPARE(leitor.resultado().bytes, format::textToStream(texto));
    // Writing to a new file and then renaming it over the path would turn the FIFO into a regular
    // file. This check catches that.
    QVERIFY(std::filesystem::is_fifo(fifo.toStdString()));
}

// A directory sits at the target path. The run fails with exit code 1 and the reason "Is a
// directory", and the directory must still be there afterwards.
void TestCli::modeloNumaPasta() {
    const QString pasta = m_pasta.filePath(QStringLiteral("pasta.rtm"));
    QVERIFY(QDir().mkdir(pasta));
    const Execucao execucao = executarCli({QStringLiteral("modelo"), QStringLiteral("1"), pasta});
    QCOMPARE(execucao.codigo, 1);
    QCOMPARE(
        execucao.erro,
        QStringLiteral("etiquetas-cli: Cannot create file \"%1\". Is a directory\n").arg(pasta));
    QVERIFY(QFileInfo(pasta).isDir());
}

// Template 2 is written first, and then modelo --texto, with the option in place of the id, reads
// that file back. It prints a tree: a line with the type and the object name, then properties as
// "Name = value (kind)", and child objects indented two more spaces.
void TestCli::textoDoModelo() {
    const QString arquivo = m_pasta.filePath(QStringLiteral("Zebra 2 Coluna.rtm"));
    QCOMPARE(executarCli({QStringLiteral("modelo"), QStringLiteral("2"), arquivo}).codigo, 0);
    const Execucao execucao =
        executarCli({QStringLiteral("modelo"), QStringLiteral("--texto"), arquivo});
    QCOMPARE(execucao.codigo, 0);
    QCOMPARE(execucao.erro, QString());
    // Only the start, a few inner lines and the end of the dump are pinned, so changes elsewhere
    // in it do not break the test.
    QVERIFY2(
        execucao.saida.startsWith(QStringLiteral("TppReport ppReport1\n"
                                                 "  AutoStop = False (booleano)\n"
                                                 "  Columns = 2 (inteiro de 8 bits)\n"
                                                 "  ColumnPositions.Strings = 2 itens (lista)\n"
                                                 "    \"15000\" (texto curto)\n"
                                                 "    \"48000\" (texto curto)\n"
                                                 "  DataPipeline = Selecionados (identificador)\n"
                                                 "  PrinterSetup.BinName = \"Rolagem contínua\" "
                                                 "(texto UTF-8)\n")),
        qPrintable(execucao.saida));
    // Each contains check pins a different kind of property: a 16-bit integer, an identifier in a
    // nested band, a short text two levels deep, and a set.
    QVERIFY(execucao.saida.contains(QStringLiteral("  Left = 381 (inteiro de 16 bits)\n")));
    QVERIFY(execucao.saida.contains(QStringLiteral("  TppDetailBand ppDetailBand1\n"
                                                   "    ColumnTraversal = ctLeftToRight "
                                                   "(identificador)\n")));
    QVERIFY(
        execucao.saida.contains(QStringLiteral("    TppDBBarCode ppDBBarCode1\n"
                                               "      UserName = \"DBBarCode1\" (texto curto)\n")));
    QVERIFY(execucao.saida.contains(QStringLiteral("      Font.Style = [fsBold] (conjunto)\n")));
    // The dump must end with the last property of the last band plus a newline, with nothing after
    // it.
    QVERIFY(
        execucao.saida.endsWith(QStringLiteral("  TppColumnFooterBand ppColumnFooterBand1\n"
                                               "    mmBottomOffset = 0 (inteiro de 8 bits)\n"
                                               "    mmHeight = 0 (inteiro de 8 bits)\n"
                                               "    mmPrintPosition = 0 (inteiro de 8 bits)\n")));
}

// A hand-written 12-byte stream that the reader rejects. The message must name position 11 and the
// size of the overrun exactly, and standard output must stay empty, so no partial dump is printed
// before the error. The exit code is 1.
void TestCli::textoDeArquivoMalformado() {
    const QString arquivo = m_pasta.filePath(QStringLiteral("malformado.rtm"));
    QVERIFY(escreverArquivo(arquivo, QByteArray::fromHex("54504630"
                                                         "0254580000"
                                                         "0000"
                                                         "00")));
    const Execucao execucao =
        executarCli({QStringLiteral("modelo"), QStringLiteral("--texto"), arquivo});
    QCOMPARE(execucao.codigo, 1);
    QCOMPARE(execucao.saida, QString());
    QCOMPARE(execucao.erro,
             QStringLiteral("etiquetas-cli: Modelo inválido na posição 11: 1 bytes depois do fim "
                            "do conteúdo\n"));
}

// Only the program name, the message and the quoted path are fixed. The text after the path is not
// checked.
void TestCli::textoDeArquivoInexistente() {
    const QString arquivo = m_pasta.filePath(QStringLiteral("sumiu.rtm"));
    const Execucao execucao =
        executarCli({QStringLiteral("modelo"), QStringLiteral("--texto"), arquivo});
    QCOMPARE(execucao.codigo, 1);
    QVERIFY2(execucao.erro.startsWith(
                 QStringLiteral("etiquetas-cli: Não foi possível abrir \"%1\"").arg(arquivo)),
             qPrintable(execucao.erro));
}

// A file larger than any template, or a device without end, is refused before it is read.
void TestCli::textoDeArquivoGrandeDemais_data() {
    QTest::addColumn<QString>("arquivo");
    // The path only exists once textoDeArquivoGrandeDemais creates it at one byte past the limit.
    QTest::newRow("arquivo de 16 MB e um byte") << m_pasta.filePath(QStringLiteral("grande.rtm"));
    // Reading /dev/zero never reaches an end, so this row only finishes if the CLI refuses it.
    QTest::newRow("dispositivo sem fim") << QStringLiteral("/dev/zero");
}

void TestCli::textoDeArquivoGrandeDemais() {
    QFETCH(QString, arquivo);
    // A device path is used as it is; only the regular file has to be made.
    if (!arquivo.startsWith(u"/dev/")) {
        QVERIFY(escreverArquivo(arquivo, "TPF0"));
        // The file is extended to (16 << 20) + 1 = 16 777 217 bytes, one past 16 MiB, without
        // writing the data. The expected message quotes the path exactly as it was passed.
        QVERIFY(QFile::resize(arquivo, (16 << 20) + 1));
    }
    const Execucao execucao =
        executarCli({QStringLiteral("modelo"), QStringLiteral("--texto"), arquivo});
    QCOMPARE(execucao.codigo, 1);
    QCOMPARE(execucao.saida, QString());
    QCOMPARE(execucao.erro,
             QStringLiteral("etiquetas-cli: O arquivo \"%1\" é grande demais para um modelo de "
                            "etiquetas (mais de 16 MB).\n")
                 .arg(arquivo));
}

void TestCli::usoIncorreto_data() {
    QTest::addColumn<QStringList>("argumentos");
    QTest::addColumn<QString>("motivo");
    // An empty motivo means standard error starts straight with the usage text, with no reason
    // line before it.
    QTest::newRow("nada") << QStringList() << QString();
    // A near miss of modelo is refused as an unknown command and is not taken as modelo.
    QTest::newRow("comando desconhecido") << QStringList{"modelos", "1", "x.rtm"}
                                          << "etiquetas-cli: Comando desconhecido: \"modelos\"\n";
    QTest::newRow("modelo sem argumentos") << QStringList{"modelo"} << QString();
    QTest::newRow("modelo sem arquivo") << QStringList{"modelo", "1"} << QString();
    QTest::newRow("texto sem arquivo") << QStringList{"modelo", "--texto"} << QString();
    // Extra positional arguments are refused, not ignored.
    QTest::newRow("argumento a mais") << QStringList{"modelo", "1", "a.rtm", "b.rtm"} << QString();
    QTest::newRow("texto com dois arquivos")
        << QStringList{"modelo", "--texto", "a.rtm", "b.rtm"} << QString();
}

// Every row must exit with code 2 and print nothing on standard output. Standard error is the
// reason line, if there is one, followed at once by the full usage, and that usage must include
// the modelo --texto form.
void TestCli::usoIncorreto() {
    QFETCH(QStringList, argumentos);
    QFETCH(QString, motivo);
    const Execucao execucao = executarCli(argumentos);
    QCOMPARE(execucao.codigo, 2);
    QCOMPARE(execucao.saida, QString());
    QVERIFY2(execucao.erro.startsWith(motivo +
                                      QStringLiteral("Uso: etiquetas-cli COMANDO [ARGUMENTOS]\n")),
             qPrintable(execucao.erro));
    QVERIFY(execucao.erro.contains(QStringLiteral("modelo --texto ARQUIVO")));
}

QTEST_GUILESS_MAIN(TestCli)
#include "tst_cli.moc"
