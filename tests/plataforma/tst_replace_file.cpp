// Replacing a file's contents, for each kind of thing a path can name: what stays, what
// changes, and the reason given when it cannot be done.
#include "plataforma/Exception.h"
#include "plataforma/ReplaceFile.h"
#include "tests/apoio/Arquivos.h"
#include "tests/apoio/DiscoQuaseCheio.h"
#include "tests/apoio/Execucao.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <filesystem>
#include <optional>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// Each value names what the path is before replaceFile runs; the two DiscoCheio values also run
// the call with DiscoQuaseCheio active, and LinkDuroComDiscoCheio combines that with a hard link.
enum class Alvo {
    Novo,
    Comum,
    Fifo,
    DispositivoNulo,
    DispositivoCheio,
    Pasta,
    LinkSimbolico,
    LinkDuro,
    PastaSomenteLeitura,
    DiscoCheio,
    LinkDuroComDiscoCheio,
};

// Under root, the whole temporary tree is given to this uid and group, and the effective uid is
// switched to it, so folder permissions bind as they would for an operator.
constexpr uid_t Ninguem = 65534;
// Contents set before the call; the failing-write rows check that they survive.
const QByteArray Antigo = "conteúdo anterior";
// 5000 bytes, more than the 1000 handed to DiscoQuaseCheio, so the failing-write rows cannot fit
// it.
const QByteArray Novo = QByteArray(5000, 'n');

// A node like /dev/null (1,3) or /dev/full (1,7). Only root may make one; anyone else writes
// to the system's own, which they cannot replace.
QString dispositivo(const QString& pasta, unsigned menor, const char* doSistema) {
    // Minor 3 picks "/nulo"; any other minor picks "/cheio".
    const QString caminho = pasta + (menor == 3 ? "/nulo" : "/cheio");
    if (geteuid() != 0)
        return QString::fromLatin1(doSistema);
    // A failed mknod yields an empty string, which the caller's QVERIFY turns into a test failure.
    return mknod(QFile::encodeName(caminho), S_IFCHR | 0666, makedev(1, menor)) == 0 ? caminho
                                                                                     : QString();
}

// Writes as an operator would, not as root, whom no folder permission stops.
class ComoOperador {
public:
    // Without root nothing changes and pronto() is true at once.
    explicit ComoOperador(const QString& pasta) : m_root(geteuid() == 0) {
        if (!m_root)
            return;
        // lchown changes the links themselves rather than their targets; the && stops trying after
        // the first failure, and seteuid comes last because after it the process could no longer
        // chown.
        bool mudou = lchown(QFile::encodeName(pasta), Ninguem, Ninguem) == 0;
        for (const auto& item : fs::recursive_directory_iterator(pasta.toStdString()))
            mudou = mudou && lchown(item.path().c_str(), Ninguem, Ninguem) == 0;
        m_mudou = mudou && seteuid(Ninguem) == 0;
    }
    // Root is restored whether or not the switch succeeded, so the checks after the scope run as
    // root again.
    ~ComoOperador() {
        if (m_root)
            seteuid(0);
    }
    bool pronto() const { return !m_root || m_mudou; }
    // Copies are deleted so only one object ever restores the effective uid.
    ComoOperador(const ComoOperador&) = delete;
    ComoOperador& operator=(const ComoOperador&) = delete;

private:
    bool m_root;
    bool m_mudou = false;
};

} // namespace

class TestReplaceFile : public QObject {
    Q_OBJECT

private slots:
    void cadaAlvo_data();
    void cadaAlvo();
};

// An empty reason means replaceFile must not throw; otherwise it is the system error text expected
// after the fixed message prefix.
void TestReplaceFile::cadaAlvo_data() {
    QTest::addColumn<Alvo>("alvo");
    QTest::addColumn<QString>("razao");
    QTest::newRow("missing-file") << Alvo::Novo << QString();
    QTest::newRow("regular-file") << Alvo::Comum << QString();
    QTest::newRow("fifo") << Alvo::Fifo << QString();
    QTest::newRow("null-device") << Alvo::DispositivoNulo << QString();
    QTest::newRow("full-device") << Alvo::DispositivoCheio << "No space left on device";
    QTest::newRow("directory") << Alvo::Pasta << "Is a directory";
    QTest::newRow("symbolic-link") << Alvo::LinkSimbolico << QString();
    QTest::newRow("hard-link") << Alvo::LinkDuro << QString();
    QTest::newRow("read-only-folder") << Alvo::PastaSomenteLeitura << QString();
    QTest::newRow("failing-write") << Alvo::DiscoCheio << "File too large";
    QTest::newRow("hard-link-failing-write") << Alvo::LinkDuroComDiscoCheio << "File too large";
}

void TestReplaceFile::cadaAlvo() {
    QFETCH(Alvo, alvo);
    QFETCH(QString, razao);
    QTemporaryDir temporaria;
    const QString pasta = temporaria.filePath("pasta");
    QVERIFY(QDir().mkdir(pasta));
    // Not const because the device rows replace it with the node's path.
    QString caminho = pasta + "/modelo.rtm";
    const QString outroNome = pasta + "/outro.rtm";
    // Only the fifo row starts a reader: opening a FIFO for writing blocks until some process
    // opens it for reading.
    std::optional<ProgramaEmExecucao> leitor;

    switch (alvo) {
    case Alvo::Novo:
        break;
    case Alvo::Comum:
    case Alvo::DiscoCheio:
    case Alvo::PastaSomenteLeitura:
        QVERIFY(escreverArquivo(caminho, Antigo));
        break;
    case Alvo::Fifo:
        QCOMPARE(mkfifo(QFile::encodeName(caminho), 0666), 0);
        leitor.emplace("cat", QStringList{caminho});
        QVERIFY(leitor->iniciou());
        break;
    case Alvo::DispositivoNulo:
        caminho = dispositivo(pasta, 3, "/dev/null");
        QVERIFY(!caminho.isEmpty());
        break;
    case Alvo::DispositivoCheio:
        caminho = dispositivo(pasta, 7, "/dev/full");
        QVERIFY(!caminho.isEmpty());
        break;
    case Alvo::Pasta:
        QVERIFY(QDir().mkdir(caminho));
        break;
    case Alvo::LinkSimbolico:
        QVERIFY(escreverArquivo(outroNome, Antigo));
        // A relative target resolves against the link's own folder, so caminho points at
        // outroNome.
        QVERIFY(QFile::link("outro.rtm", caminho));
        break;
    case Alvo::LinkDuro:
    case Alvo::LinkDuroComDiscoCheio:
        QVERIFY(escreverArquivo(outroNome, Antigo));
        // Both names share one inode; the final check expects its link count to still be 2.
        QCOMPARE(link(QFile::encodeName(outroNome), QFile::encodeName(caminho)), 0);
        break;
    }
    // Snapshots taken after setup: QDir::System makes the fifo and device nodes count, and
    // symlink_status reports a link as a link instead of following it.
    const QStringList nomesAntes = QDir(pasta).entryList(QDir::AllEntries | QDir::System);
    const fs::file_type tipoAntes = fs::symlink_status(caminho.toStdString()).type();

    QString mensagem;
    {
        // The operator identity lasts only for this block, so setup and checks run as the original
        // user.
        ComoOperador operador(temporaria.path());
        QVERIFY(operador.pronto());
        // With read and execute only, no entry can be added to the folder, yet this row expects
        // success and the new contents.
        if (alvo == Alvo::PastaSomenteLeitura)
            QVERIFY(QFile::setPermissions(pasta, QFile::ReadOwner | QFile::ExeOwner));
        std::optional<DiscoQuaseCheio> disco;
        if (alvo == Alvo::DiscoCheio || alvo == Alvo::LinkDuroComDiscoCheio)
            disco.emplace(1000);
        try {
            // Only plataforma::Exception is caught; any other exception escapes and fails the row.
            plataforma::replaceFile(caminho, Novo);
        } catch (const plataforma::Exception& erro) {
            mensagem = erro.message();
        }
        // Write permission is restored even after a failure, so QTemporaryDir can remove the tree.
        QFile::setPermissions(pasta, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    // For example, the directory row must read: Cannot create file "<caminho>". Is a directory
    if (razao.isEmpty())
        QCOMPARE(mensagem, QString());
    else
        QCOMPARE(mensagem, QStringLiteral("Cannot create file \"%1\". %2").arg(caminho, razao));
    // Only the missing file may change type, becoming a regular file; a symbolic link must remain
    // a link, so the data goes through it.
    QCOMPARE(fs::symlink_status(caminho.toStdString()).type(),
             alvo == Alvo::Novo ? fs::file_type::regular : tipoAntes);
    // An unchanged listing means no leftover or renamed entries; a missing file adds its own name,
    // so that row is skipped.
    if (alvo != Alvo::Novo)
        QCOMPARE(QDir(pasta).entryList(QDir::AllEntries | QDir::System), nomesAntes);

    switch (alvo) {
    case Alvo::Fifo:
        // Waits up to 30000 ms for the reader to exit, then compares everything it read.
        QVERIFY(leitor->terminouEm(30000));
        QCOMPARE(leitor->resultado().bytes, Novo);
        break;
    case Alvo::LinkSimbolico:
    case Alvo::LinkDuro:
        QCOMPARE(lerArquivo(outroNome), Novo);
        QCOMPARE(lerArquivo(caminho), Novo);
        break;
    case Alvo::DiscoCheio:
        QCOMPARE(lerArquivo(caminho), Antigo);
        break;
    case Alvo::LinkDuroComDiscoCheio:
        // After the failed write the other name keeps the old bytes, and the count check below
        // shows the inode was not split.
        QCOMPARE(lerArquivo(outroNome), Antigo);
        break;
    case Alvo::Novo:
    case Alvo::Comum:
    case Alvo::PastaSomenteLeitura:
        QCOMPARE(lerArquivo(caminho), Novo);
        break;
    case Alvo::DispositivoNulo:
    case Alvo::DispositivoCheio:
    case Alvo::Pasta:
        break;
    }
    if (alvo == Alvo::LinkDuro || alvo == Alvo::LinkDuroComDiscoCheio)
        QCOMPARE(fs::hard_link_count(caminho.toStdString()), 2u);
}

QTEST_GUILESS_MAIN(TestReplaceFile)
#include "tst_replace_file.moc"
