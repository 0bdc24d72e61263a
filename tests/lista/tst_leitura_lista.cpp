#include "lista/LeituraLista.h"
#include "lista/TabelaProdutos.h"

#include <QBuffer>
#include <QTest>

using plataforma::FieldValue;
using plataforma::MemTable;

namespace {

const QDate Hoje(2025, 6, 15);

// A device that hands out its data a few bytes a read, as a pipe may: every piece ends where
// the reader's block ends, so a small enough piece puts a block's end at every byte.
class DispositivoEmPedacos : public QIODevice {
public:
    DispositivoEmPedacos(QByteArray dados, qint64 pedaco)
        : m_dados(std::move(dados)), m_pedaco(pedaco) {
        open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    }

    bool isSequential() const override { return true; }

protected:
    qint64 readData(char* destino, qint64 maximo) override {
        const qint64 n = std::min({maximo, m_pedaco, m_dados.size() - m_lidos});
        std::copy_n(m_dados.constData() + m_lidos, n, destino);
        m_lidos += n;
        return n;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    QByteArray m_dados;
    qint64 m_pedaco;
    qint64 m_lidos = 0;
};

// The values of every product the reading gives, one per field of the product table.
std::vector<std::vector<FieldValue>> lerTudo(QIODevice& origem, const MemTable& tabela) {
    lista::LeituraLista leitura(origem, tabela, Hoje, nullptr);
    std::vector<std::vector<FieldValue>> produtos;
    while (const std::vector<FieldValue>* valores = leitura.proximo())
        produtos.push_back(*valores);
    return produtos;
}

} // namespace

class TestLeituraLista : public QObject {
    Q_OBJECT

private slots:
    void lidaEmPedacos_data();
    void lidaEmPedacos();
};

void TestLeituraLista::lidaEmPedacos_data() {
    QTest::addColumn<qint64>("pedaco");
    for (const qint64 pedaco : {1, 2, 3, 7, 4096})
        QTest::addRow("%lld-bytes", static_cast<long long>(pedaco)) << pedaco;
}

// Wherever a block ends, in a CR LF pair, at a separator or inside a field cut to size, a list
// reads as it does in one piece, and each text keeps no more than its column holds: the printed
// list has no table to cut it.
void TestLeituraLista::lidaEmPedacos() {
    QFETCH(qint64, pedaco);
    const QByteArray conteudo =
        QByteArray("h\r\n"
                   "1;Gaze \x80 \xb5g;Lab\x85;789;1.5;2,25;;10;3;31/12/2030\r\n"
                   "2;") +
        QByteArray(70, 'a') + ";" + QByteArray(45, 'b') +
        ";78912345678901;1e2;-3;;;;\n"
        "3;tab\tfim;x\r\n"
        "4;so\rlto;y\n"
        "5;\x81\x8d\x8f\x90\x9d\x9f;\x8a\x9a;1;2;3;4;5;6;1/1/24;mais;outro\r\n"
        "6;ultima;sem fim de linha";
    MemTable tabela;
    lista::definirCamposProdutos(tabela);
    QBuffer inteiro;
    inteiro.setData(conteudo);
    inteiro.open(QIODevice::ReadOnly);
    DispositivoEmPedacos emPedacos(conteudo, pedaco);

    const std::vector<std::vector<FieldValue>> lidos = lerTudo(emPedacos, tabela);
    QVERIFY(lidos == lerTudo(inteiro, tabela));
    QCOMPARE(lidos.size(), 6u);
    auto texto = [&](std::size_t produto, const char* campo) {
        return std::get<QString>(lidos[produto][tabela.fieldIndex(campo)]);
    };
    auto numero = [&](std::size_t produto, const char* campo) {
        return tabela.field(tabela.fieldIndex(campo))
            .displayText(lidos[produto][tabela.fieldIndex(campo)]);
    };
    QCOMPARE(texto(0, lista::CDESCRICAO), "GAZE € µG");
    QCOMPARE(texto(0, lista::CLAB), "LAB…");
    QCOMPARE(numero(0, lista::CPRECO_DESC), "2,25");
    QCOMPARE(numero(0, lista::CVLD_PRO), "31/12/2030");
    QCOMPARE(texto(1, lista::CDESCRICAO), QString(60, u'A'));
    QCOMPARE(texto(1, lista::CLAB), QString(40, u'B'));
    QCOMPARE(texto(1, lista::CBARRAS), "7891234567890");
    QCOMPARE(numero(1, lista::CPRECO), "100,00");
    QVERIFY(std::holds_alternative<std::monostate>(lidos[1][tabela.fieldIndex(lista::CVLD_PRO)]));
    QCOMPARE(texto(2, lista::CLAB), "FIM");
    QCOMPARE(texto(3, lista::CDESCRICAO), "SOLTO");
    QCOMPARE(texto(4, lista::CLAB), "ŠŠ");
    QCOMPARE(numero(4, lista::CVLD_PRO), "01/01/2024");
    QCOMPARE(numero(5, lista::CID_PROD), "6");
    QCOMPARE(texto(5, lista::CDESCRICAO), "ULTIMA");
}

QTEST_GUILESS_MAIN(TestLeituraLista)
#include "tst_leitura_lista.moc"
