/*
 * Runs a private CUPS scheduler for a test inside a temporary folder. iniciar makes the folder
 * tree and writes both configuration files. It links in the system's filters and backends, points
 * CUPS_SERVER at a socket in the folder, starts cupsd and polls lpstat until it answers. After
 * that, backends and queues added through lpadmin reach only this scheduler. parar, which the
 * destructor also calls, stops cupsd, puts back the previous CUPS_SERVER and removes the folder.
 * Each step that fails returns false, and falhar keeps the reason in m_erro.
 */
#include "CupsPrivado.h"

#include "Arquivos.h"
#include "Execucao.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QThread>
#include <cups/cups.h>

using namespace Qt::StringLiterals;

namespace {

// The name is relative to the folder; caminho turns it into a full path.
const QString Socket = u"cups.sock"_s;
// A Unix socket's path must fit in sockaddr_un.
constexpr qsizetype TamanhoMaximoDoSocket = 100;

// Anyone may do anything: the socket sits in a folder only this test uses.
QByteArray cupsdConf(const QString& socket) {
    return "Listen " + socket.toUtf8() +
           "\n"
           "LogLevel debug\n"
           "Browsing No\n"
           "WebInterface No\n"
           "DefaultAuthType None\n"
           "<Location />\n  Order allow,deny\n  Allow all\n</Location>\n"
           "<Policy default>\n  <Limit All>\n    Order deny,allow\n  </Limit>\n</Policy>\n";
}

// Every folder the scheduler writes is inside raiz; DataDir and DocumentRoot stay the system's.
QByteArray cupsFilesConf(const QString& raiz) {
    const QByteArray r = raiz.toUtf8();
    return "ServerRoot " + r + "/conf\nServerBin " + r + "/bin\nRequestRoot " + r +
           "/spool\nTempDir " + r + "/tmp\nCacheDir " + r + "/cache\nStateDir " + r +
           "/state\nErrorLog " + r + "/log/error_log\nAccessLog " + r +
           "/log/access_log\nPageLog " + r +
           "/log/page_log\n"
           "DataDir /usr/share/cups\n"
           "DocumentRoot /usr/share/cups/doc-root\n"
           "FileDevice Yes\n"
           "SystemGroup root\n"
           "Sandboxing Relaxed\n";
}

} // namespace

CupsPrivado::~CupsPrivado() {
    parar();
}

bool CupsPrivado::iniciar() {
    if (!prepararPasta() || !escreverConfiguracao() || !ligarServerBin())
        return false;
    // Whether it was set is kept apart from its value, so parar can tell set-but-empty from unset
    // when restoring.
    m_tinhaServidor = qEnvironmentVariableIsSet("CUPS_SERVER");
    m_servidorAnterior = qgetenv("CUPS_SERVER");
    qputenv("CUPS_SERVER", caminho(Socket).toLocal8Bit());
    // libcups keeps the server it found first; this makes it look again.
    cupsSetServer(nullptr);
    m_cupsd.setProcessChannelMode(QProcess::MergedChannels);
    // -f keeps cupsd in the foreground, so the QProcess owns it and terminate reaches it.
    m_cupsd.start(u"cupsd"_s, {u"-f"_s, u"-c"_s, caminho(u"conf/cupsd.conf"_s), u"-s"_s,
                               caminho(u"conf/cups-files.conf"_s)});
    if (!m_cupsd.waitForStarted(10000))
        return falhar(u"cupsd não pôde ser iniciado: "_s + m_cupsd.errorString());
    return esperarResposta();
}

void CupsPrivado::parar() {
    if (m_cupsd.state() != QProcess::NotRunning) {
        m_cupsd.terminate();
        // cupsd gets 10 s to stop after terminate before it is killed.
        if (!m_cupsd.waitForFinished(10000)) {
            m_cupsd.kill();
            m_cupsd.waitForFinished(5000);
        }
    }
    if (m_tinhaServidor)
        qputenv("CUPS_SERVER", m_servidorAnterior);
    else
        qunsetenv("CUPS_SERVER");
    cupsSetServer(nullptr);
    m_tinhaServidor = false;
    // Helpers the scheduler started may still be writing their last files for a moment.
    const QDeadlineTimer prazo(5000);
    // Retries every 100 ms until the folder is gone or 5 s have passed.
    while (QFileInfo::exists(m_pasta.path()) && !m_pasta.remove() && !prazo.hasExpired())
        QThread::msleep(100);
}

QString CupsPrivado::caminho(const QString& nome) const {
    return m_pasta.filePath(nome);
}

bool CupsPrivado::instalarBackend(const QString& nome, const QByteArray& script) {
    // Owner-only permissions make the scheduler run it as root, so it may write in our folder.
    if (!escreverArquivo(caminho(u"bin/backend/"_s + nome), script,
                         QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner))
        return falhar(u"backend %1 não pôde ser instalado"_s.arg(nome));
    return true;
}

bool CupsPrivado::instalarCaptura() {
    // The backend exits at once when run with no arguments. For a job, it writes the file given as
    // argument 6, or else standard input, to the path after "captura:" in the device URI:
    // captura:/x/out.prn writes /x/out.prn. It writes to a .parcial file and renames it at the
    // end, so anyone waiting sees the file only when it is complete.
    return instalarBackend(u"captura"_s, "#!/bin/sh\n"
                                         "[ $# -eq 0 ] && exit 0\n"
                                         "destino=${DEVICE_URI#captura:}\n"
                                         "if [ -n \"$6\" ]; then cat \"$6\"; else cat; fi "
                                         "> \"$destino.parcial\" || exit 1\n"
                                         "mv \"$destino.parcial\" \"$destino\"\n");
}

bool CupsPrivado::criarFila(const QString& fila, const QString& dispositivo,
                            const QStringList& opcoes) {
    // -E enables the queue and makes it accept jobs; the caller's options follow.
    const Execucao e = executarPrograma(
        u"lpadmin"_s, QStringList{u"-p"_s, fila, u"-E"_s, u"-v"_s, dispositivo} + opcoes);
    if (e.codigo != 0)
        return falhar(u"lpadmin não criou a fila %1: %2"_s.arg(fila, e.erro));
    return true;
}

bool CupsPrivado::removerFila(const QString& fila) {
    const Execucao e = executarPrograma(u"lpadmin"_s, {u"-x"_s, fila});
    if (e.codigo != 0)
        return falhar(u"lpadmin não removeu a fila %1: %2"_s.arg(fila, e.erro));
    return true;
}

QString CupsPrivado::log() const {
    // When the log cannot be read, this gives an empty string.
    return QString::fromUtf8(lerArquivo(caminho(u"log/error_log"_s)));
}

bool CupsPrivado::prepararPasta() {
    if (!m_pasta.isValid())
        return falhar(u"pasta temporária: "_s + m_pasta.errorString());
    // The length is checked before any folder is made.
    if (caminho(Socket).size() > TamanhoMaximoDoSocket)
        return falhar(u"caminho longo demais para o socket: "_s + caminho(Socket));
    // The scheduler's user reads the spool and runs filters from inside the folder.
    QFile::setPermissions(m_pasta.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                              QFileDevice::ExeOwner | QFileDevice::ReadOther |
                                              QFileDevice::ExeOther | QFileDevice::ReadGroup |
                                              QFileDevice::ExeGroup);
    QDir raiz(m_pasta.path());
    for (const QString& p :
         {u"conf"_s, u"bin/backend"_s, u"spool"_s, u"tmp"_s, u"cache"_s, u"state"_s, u"log"_s}) {
        // mkpath also creates bin, the parent of backend.
        if (!raiz.mkpath(p))
            return falhar(u"pasta %1 não pôde ser criada"_s.arg(caminho(p)));
    }
    // Filters run as the scheduler's unprivileged user and write their temporary files here:
    // without it a driver's raster filter stops every job.
    QFile::setPermissions(caminho(u"tmp"_s), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                 QFileDevice::ExeOwner | QFileDevice::ReadGroup |
                                                 QFileDevice::WriteGroup | QFileDevice::ExeGroup |
                                                 QFileDevice::ReadOther | QFileDevice::WriteOther |
                                                 QFileDevice::ExeOther);
    return true;
}

bool CupsPrivado::escreverConfiguracao() {
    const auto leitura = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup |
                         QFileDevice::ReadOther;
    if (!escreverArquivo(caminho(u"conf/cupsd.conf"_s), cupsdConf(caminho(Socket)), leitura) ||
        !escreverArquivo(caminho(u"conf/cups-files.conf"_s), cupsFilesConf(m_pasta.path()),
                         leitura))
        return falhar(u"configuração do cupsd não pôde ser escrita"_s);
    return true;
}

// Filters, drivers and helper programs are the system's; the backend folder is ours so that a
// test can add to it, with the system's backends linked in.
bool CupsPrivado::ligarServerBin() {
    const QString sistema = u"/usr/lib/cups"_s;
    for (const QString& p :
         {u"filter"_s, u"daemon"_s, u"cgi-bin"_s, u"monitor"_s, u"notifier"_s, u"driver"_s}) {
        // Parts the system lacks are skipped, but a link that cannot be made fails the start.
        if (QFileInfo::exists(sistema + u'/' + p) &&
            !QFile::link(sistema + u'/' + p, caminho(u"bin/"_s + p)))
            return falhar(u"ServerBin: %1 não pôde ser ligado"_s.arg(p));
    }
    const QDir backends(sistema + u"/backend"_s);
    // Backends are linked one by one, so bin/backend stays a folder of our own that
    // instalarBackend can add to.
    for (const QFileInfo& b : backends.entryInfoList(QDir::Files)) {
        if (!QFile::link(b.absoluteFilePath(), caminho(u"bin/backend/"_s + b.fileName())))
            return falhar(u"ServerBin: backend %1 não pôde ser ligado"_s.arg(b.fileName()));
    }
    return true;
}

bool CupsPrivado::respondendo() const {
    // lpstat ends well either way; its English answer tells.
    return executarPrograma(u"lpstat"_s, {u"-r"_s}, {u"LC_ALL=C"_s}, 10000)
        .saida.startsWith(u"scheduler is running"_s);
}

bool CupsPrivado::esperarResposta() {
    const QDeadlineTimer prazo(20000);
    // Polls every 100 ms for up to 20 s, stopping early if cupsd has died. In that case its output
    // and log become the reason.
    while (!prazo.hasExpired()) {
        if (m_cupsd.state() == QProcess::NotRunning)
            return falhar(u"cupsd terminou ao iniciar: "_s +
                          QString::fromLocal8Bit(m_cupsd.readAll()) + log());
        if (respondendo())
            return true;
        QThread::msleep(100);
    }
    return falhar(u"cupsd não respondeu em 20 s: "_s + log());
}

// Returns false so a caller can end with return falhar(…).
bool CupsPrivado::falhar(const QString& motivo) {
    m_erro = motivo;
    return false;
}
