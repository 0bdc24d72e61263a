// Exporting a built-in template to a file: the exact bytes, replacing a file
// whole, ids without a template, and failures that leave the disk as it was.
#include "modelos/ModelosHex.h"
#include "modelos/SalvarModelo.h"
#include "plataforma/Exception.h"
#include "plataforma/relatorio/format/HexText.h"
#include "tests/apoio/Arquivos.h"
#include "tests/apoio/DiscoQuaseCheio.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <filesystem>
#include <unistd.h>

namespace {

// Expected bytes of a template: its hex text from modelos::modeloHex turned into a byte stream by
// format::textToStream, so every comparison below checks the saved file byte for byte.
QByteArray fluxoDoModelo(int id) {
    return format::textToStream(modelos::modeloHex(id));
}

// The message of the error SalvarModelo raises, or an empty text.
QString erroAoSalvar(int id, const QString& arquivo) {
    // Only plataforma::Exception is caught; any other exception escapes and fails the calling
    // test. A save that succeeds also gives the empty text, so the callers that use it expect an
    // error.
    try {
        modelos::SalvarModelo(id, arquivo);
    } catch (const plataforma::Exception& erro) {
        return erro.message();
    }
    return QString();
}

} // namespace

class TestSalvarModelo : public QObject {
    Q_OBJECT

private slots:
    void novoArquivo();
    void cadaDeposito_data();
    void cadaDeposito();
    void substituiArquivoMaior();
    void idSemModeloNaoGravaNada_data();
    void idSemModeloNaoGravaNada();
    void pastaInexistente();
    void caminhoRelativoNaMensagem();
    void discoCheioPreservaArquivo();
    void mantemLinkDuro();

private:
    // One folder for the whole object, shared by every slot but discoCheioPreservaArquivo. Each
    // file name carries its test or its row's id, so no slot or row reads another's file.
    QTemporaryDir m_pasta;
};

void TestSalvarModelo::novoArquivo() {
    const QString arquivo = m_pasta.filePath(QStringLiteral("Zebra 1 Coluna.rtm"));
    QString texto;
    // Fills texto with the hex text of template 1. Each byte takes two hex characters, so the file
    // must be half the text's length. A 10-character text, for instance, must give a 5-byte file.
    modelos::ModeloHexTermico(1, texto);
    modelos::SalvarModelo(1, arquivo);
    const QByteArray gravado = lerArquivo(arquivo);
    QVERIFY(gravado.startsWith("TPF0"));
    QCOMPARE(gravado.size(), texto.size() / 2);
    QCOMPARE(gravado, format::textToStream(texto));
}

void TestSalvarModelo::cadaDeposito_data() {
    QTest::addColumn<int>("id");
    // Each id becomes its own row, named after the id, and writes its own file.
    for (int id : {6, 7, 18, 21, 22, 23}) {
        QTest::addRow("%d", id) << id;
    }
}

void TestSalvarModelo::cadaDeposito() {
    QFETCH(int, id);
    const QString arquivo = m_pasta.filePath(QStringLiteral("modelo-%1.rtm").arg(id));
    modelos::SalvarModelo(id, arquivo);
    QCOMPARE(lerArquivo(arquivo), fluxoDoModelo(id));
}

void TestSalvarModelo::substituiArquivoMaior() {
    const QString arquivo = m_pasta.filePath(QStringLiteral("maior.rtm"));
    // The old content is far longer than the template. If any of its bytes were left past the
    // template's end, the comparison would fail.
    QVERIFY(escreverArquivo(arquivo, QByteArray(100000, 'x')));
    modelos::SalvarModelo(1, arquivo);
    QCOMPARE(lerArquivo(arquivo), fluxoDoModelo(1));
}

void TestSalvarModelo::idSemModeloNaoGravaNada_data() {
    QTest::addColumn<int>("id");
    QTest::newRow("0") << 0;
    QTest::newRow("24") << 24;
    QTest::newRow("-1") << -1;
    QTest::newRow("255") << 255;
    // Would be template 1 if the id were cut to a byte.
    QTest::newRow("257") << 257;
}

// No try here, so for these ids SalvarModelo must return without raising. It must neither create a
// new file nor touch an existing one.
void TestSalvarModelo::idSemModeloNaoGravaNada() {
    QFETCH(int, id);
    const QString novo = m_pasta.filePath(QStringLiteral("novo-%1.rtm").arg(id));
    modelos::SalvarModelo(id, novo);
    QVERIFY(!QFile::exists(novo));

    const QString existente = m_pasta.filePath(QStringLiteral("existente-%1.rtm").arg(id));
    QVERIFY(escreverArquivo(existente, "antigo"));
    modelos::SalvarModelo(id, existente);
    QCOMPARE(lerArquivo(existente), QByteArray("antigo"));
}

void TestSalvarModelo::pastaInexistente() {
    const QString arquivo = m_pasta.filePath(QStringLiteral("nao-existe/Zebra 1 Coluna.rtm"));
    // The exact message includes the full path and the system's error text in English. Any change
    // of wording breaks this check.
    QCOMPARE(erroAoSalvar(1, arquivo),
             QStringLiteral("Cannot create file \"%1\". No such file or directory").arg(arquivo));
    QVERIFY(!QFile::exists(arquivo));
}

void TestSalvarModelo::caminhoRelativoNaMensagem() {
    // The working folder belongs to the whole process. It is put back right after the call and
    // before the check, so a failing check does not leave later slots running in m_pasta.
    const QString antes = QDir::currentPath();
    QVERIFY(QDir::setCurrent(m_pasta.path()));
    const QString mensagem = erroAoSalvar(2, QStringLiteral("falta/x.rtm"));
    QDir::setCurrent(antes);
    // The message must show the path resolved against the working folder in force during the call,
    // not the relative text as given.
    QVERIFY2(mensagem.startsWith(QStringLiteral("Cannot create file \"%1\". ")
                                     .arg(QDir(m_pasta.path()).absoluteFilePath("falta/x.rtm"))),
             qPrintable(mensagem));
}

void TestSalvarModelo::discoCheioPreservaArquivo() {
    // Its own folder, so entryList below sees only this test's files.
    QTemporaryDir pasta;
    const QString arquivo = pasta.filePath(QStringLiteral("cheio.rtm"));
    const QByteArray antigo = QByteArray("layout anterior, que deve sobreviver");
    QVERIFY(escreverArquivo(arquivo, antigo));

    QString mensagem;
    {
        // The scope ends before the checks, so disco is gone before the file is read back. The
        // expected "File too large" message shows the save fails while it lives.
        const DiscoQuaseCheio disco(1000);
        mensagem = erroAoSalvar(1, arquivo);
    }
    QCOMPARE(mensagem, QStringLiteral("Cannot create file \"%1\". File too large").arg(arquivo));
    QCOMPARE(lerArquivo(arquivo), antigo);
    // Only the original name is left, so the failed save leaves no second or partial file in the
    // folder.
    QCOMPARE(QDir(pasta.path()).entryList(QDir::Files), QStringList{"cheio.rtm"});
}

// A template kept under two names is updated under both.
void TestSalvarModelo::mantemLinkDuro() {
    const QString arquivo = m_pasta.filePath(QStringLiteral("ligado.rtm"));
    const QString outroNome = m_pasta.filePath(QStringLiteral("outro-nome.rtm"));
    QVERIFY(escreverArquivo(arquivo, "antigo"));
    QVERIFY(QFile::exists(arquivo));
    // POSIX link() gives the same file a second name and returns 0 on success.
    QCOMPARE(link(QFile::encodeName(arquivo), QFile::encodeName(outroNome)), 0);
    modelos::SalvarModelo(3, arquivo);
    QCOMPARE(lerArquivo(outroNome), fluxoDoModelo(3));
    // A count of 2 means the save wrote into the same file that both names share. It did not put a
    // new file under one name.
    QCOMPARE(std::filesystem::hard_link_count(arquivo.toStdString()), 2u);
}

// No QApplication is created; these tests need only QCoreApplication-free file work.
QTEST_APPLESS_MAIN(TestSalvarModelo)
#include "tst_salvar_modelo.moc"
