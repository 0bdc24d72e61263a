#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

// A program run to its end as a user runs it: its exit code and what it printed. The code is -1
// when it did not start, crashed or ran past its time limit; erro then says why.
struct Execucao {
    int codigo = -1;
    QString saida;
    QString erro;
    // The standard output as it came, for what is not text.
    QByteArray bytes;
};

// A program left running while the test goes on (a reader at a FIFO's other end, a window that
// stays open); it is killed when the test is done with it.
class ProgramaEmExecucao {
public:
    // ambiente: "NOME=valor" entries added to the test's own environment.
    ProgramaEmExecucao(const QString& programa, const QStringList& argumentos,
                       const QStringList& ambiente = {}) {
        if (!ambiente.isEmpty()) {
            QProcessEnvironment variaveis = QProcessEnvironment::systemEnvironment();
            for (const QString& entrada : ambiente)
                variaveis.insert(entrada.section(u'=', 0, 0), entrada.section(u'=', 1));
            m_processo.setProcessEnvironment(variaveis);
        }
        m_processo.start(programa, argumentos);
    }
    ~ProgramaEmExecucao() {
        if (m_processo.state() != QProcess::NotRunning) {
            m_processo.kill();
            m_processo.waitForFinished();
        }
    }
    ProgramaEmExecucao(const ProgramaEmExecucao&) = delete;
    ProgramaEmExecucao& operator=(const ProgramaEmExecucao&) = delete;

    bool iniciou() { return m_processo.waitForStarted(); }
    // True when it ended, however, within limiteMs.
    bool terminouEm(int limiteMs) { return m_processo.waitForFinished(limiteMs); }

    // Waits for the end, limiteMs at most, unless it came already.
    Execucao resultado(int limiteMs = 120000) {
        Execucao execucao;
        if (m_processo.state() != QProcess::NotRunning)
            m_processo.waitForFinished(limiteMs);
        if (m_processo.state() != QProcess::NotRunning ||
            m_processo.error() != QProcess::UnknownError ||
            m_processo.exitStatus() != QProcess::NormalExit) {
            execucao.erro = m_processo.program() + QStringLiteral(": ") + m_processo.errorString();
            return execucao;
        }
        execucao.codigo = m_processo.exitCode();
        execucao.bytes = m_processo.readAllStandardOutput();
        execucao.saida = QString::fromUtf8(execucao.bytes);
        execucao.erro = QString::fromUtf8(m_processo.readAllStandardError());
        return execucao;
    }

private:
    QProcess m_processo;
};

inline Execucao executarPrograma(const QString& programa, const QStringList& argumentos,
                                 const QStringList& ambiente = {}, int limiteMs = 120000) {
    return ProgramaEmExecucao(programa, argumentos, ambiente).resultado(limiteMs);
}

// The text of a PDF as pdftotext lays it out.
inline QString textoDoPdf(const QString& pdf,
                          const QStringList& opcoes = {QStringLiteral("-layout")}) {
    return executarPrograma(QStringLiteral("pdftotext"),
                            opcoes + QStringList{pdf, QStringLiteral("-")})
        .saida;
}

#ifdef ETIQUETAS_CLI
// etiquetas-cli, the build's own, run to its end.
inline Execucao executarCli(const QStringList& argumentos) {
    return executarPrograma(QStringLiteral(ETIQUETAS_CLI), argumentos);
}
#endif
