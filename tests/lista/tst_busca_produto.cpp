/*
 * Tests the product search and the bulk quantity change over a small in-memory product table.
 * preencher gives every row a bar code, a description and quantity 1. Each search starts with the
 * cursor on the last row, and a miss or an empty search is expected to leave it on row 0. Ouvinte
 * plays the part of a grid that observes the table. It counts row changes and re-enables, and it
 * can refuse to post one chosen row, which drives the failing path of alterarQuantidades.
 */
#include "lista/AlterarQuantidades.h"
#include "lista/BuscaProduto.h"
#include "lista/TabelaProdutos.h"
#include "plataforma/Exception.h"
#include "plataforma/TableObserver.h"

#include <QTest>

using plataforma::MemTable;

namespace {

// Plain C strings, converted with QString::fromLatin1 when the table is filled.
struct Produto {
    const char* barras;
    const char* descricao;
};

// The rows of the search's examples, in table order.
constexpr Produto Produtos[] = {
    {"0789", "AAS 100MG"},      {"789", "BETA"}, {"7891", "DIPIRONA 500MG"}, {"12", "GAZE ESTERIL"},
    {"5555", "Dipirona gotas"},
};

void preencher(MemTable& tabela) {
    lista::definirCamposProdutos(tabela);
    tabela.open();
    for (const Produto& produto : Produtos) {
        tabela.append();
        tabela.setString(lista::CBARRAS, QString::fromLatin1(produto.barras));
        tabela.setString(lista::CDESCRICAO, QString::fromLatin1(produto.descricao));
        tabela.setInteger(lista::CQTDE, 1);
        tabela.post();
    }
}

// std::get throws if a stored quantity is not a qint32, so a change to the field's type shows up
// here as an exception.
QList<qint32> quantidades(const MemTable& tabela) {
    QList<qint32> lidas;
    for (int linha = 0; linha < tabela.rowCount(); ++linha)
        lidas << std::get<qint32>(tabela.value(linha, tabela.fieldIndex(lista::CQTDE)));
    return lidas;
}

// Hears what a grid would hear, and can refuse to let one row be posted, as a
// grid does when its open cell holds a text that is no number.
class Ouvinte : public plataforma::TableObserver {
public:
    // It registers on construction and unregisters on destruction. It holds the table by
    // reference, so it must not outlive it.
    explicit Ouvinte(MemTable& tabela) : m_tabela(tabela) { tabela.addObserver(this); }
    ~Ouvinte() { m_tabela.removeObserver(this); }

    // -1 matches no row, so nothing is refused until a test sets it.
    int linhaRecusada = -1;
    int alteracoes = 0;
    int reativacoes = 0;

private:
    void rowChanged(int) override { ++alteracoes; }
    void controlsEnabled() override { ++reativacoes; }
    // Throwing while the refused row is current stops the post, the way a grid does with a cell
    // that holds no number.
    void commitPendingInput() override {
        if (m_tabela.currentRow() == linhaRecusada)
            throw plataforma::Exception(QStringLiteral("recusada"));
    }

    MemTable& m_tabela;
};

} // namespace

class TestBuscaProduto : public QObject {
    Q_OBJECT

private slots:
    void busca_data();
    void busca();
    void buscaGravaEdicaoPendente();
    void alterarQuantidades();
    void alterarQuantidadesListaVazia();
    void alterarQuantidadesComErro();
};

void TestBuscaProduto::busca_data() {
    QTest::addColumn<QString>("texto");
    QTest::addColumn<lista::ResultadoBusca>("resultado");
    QTest::addColumn<int>("linha");

    constexpr auto Achou = lista::ResultadoBusca::Encontrado;
    constexpr auto NaoAchou = lista::ResultadoBusca::NaoEncontrado;
    constexpr auto Nada = lista::ResultadoBusca::NadaABuscar;
    // "0789" finds row 0 while "789" finds row 1, so a leading zero is not dropped. "078" finds
    // nothing because a bar code must match whole.
    QTest::newRow("bar-code-leading-zero") << "0789" << Achou << 0;
    QTest::newRow("bar-code") << "789" << Achou << 1;
    QTest::newRow("bar-code-never-partial") << "078" << NaoAchou << 0;
    QTest::newRow("bar-code-signed") << "-789" << Achou << 1;
    QTest::newRow("bar-code-leading-blanks") << "  12" << Achou << 3;
    // Leading blanks are skipped but a trailing blank makes the search fail. A number past 64 bits
    // finds nothing.
    QTest::newRow("bar-code-trailing-blank") << "12 " << NaoAchou << 0;
    QTest::newRow("bar-code-beyond-64-bits") << "99999999999999999999" << NaoAchou << 0;
    // "dip" finds row 2, "DIPIRONA 500MG", before row 4, "Dipirona gotas". The first match in
    // table order wins, and case does not matter.
    QTest::newRow("description-any-case") << "dip" << Achou << 2;
    QTest::newRow("description-trimmed") << " \tgaze\t " << Achou << 3;
    // A description must start with the text, so "500MG" in the middle of row 2 is not found.
    QTest::newRow("description-from-start-only") << "500MG" << NaoAchou << 0;
    QTest::newRow("description-whole") << "dipirona GOTAS" << Achou << 4;
    QTest::newRow("description-longer-than-any") << "dipirona 500mg extra" << NaoAchou << 0;
    QTest::newRow("empty") << "" << Nada << 0;
    QTest::newRow("blanks-only") << "   " << Nada << 0;
}

void TestBuscaProduto::busca() {
    QFETCH(QString, texto);
    QFETCH(lista::ResultadoBusca, resultado);
    QFETCH(int, linha);

    MemTable tabela;
    preencher(tabela);
    tabela.last();
    QCOMPARE(lista::buscarProduto(tabela, texto), resultado);
    QCOMPARE(tabela.currentRow(), linha);
}

// Row 3 is left in edit with quantity 12. The search must post that edit before moving, which
// leaves the table in Browse with the 12 kept.
void TestBuscaProduto::buscaGravaEdicaoPendente() {
    MemTable tabela;
    preencher(tabela);
    tabela.moveTo(3);
    tabela.edit();
    tabela.setInteger(lista::CQTDE, 12);

    lista::buscarProduto(tabela, QStringLiteral("beta"));
    QCOMPARE(tabela.currentRow(), 1);
    QCOMPARE(tabela.state(), MemTable::State::Browse);
    QCOMPARE(quantidades(tabela), (QList<qint32>{1, 1, 1, 12, 1}));
}

// Every quantity becomes 0 and the cursor ends on row 0. The observer hears no change row by row,
// but is told once to reactivate, and the controls end enabled.
void TestBuscaProduto::alterarQuantidades() {
    MemTable tabela;
    preencher(tabela);
    tabela.last();
    Ouvinte ouvinte(tabela);

    lista::alterarQuantidades(tabela, 0);
    QCOMPARE(quantidades(tabela), (QList<qint32>{0, 0, 0, 0, 0}));
    QCOMPARE(tabela.currentRow(), 0);
    // The grid heard nothing row by row, and was told once to read it all again.
    QCOMPARE(ouvinte.alteracoes, 0);
    QCOMPARE(ouvinte.reativacoes, 1);
    QVERIFY(!tabela.controlsDisabled());
}

// On an empty table nothing is added, and the controls still end enabled.
void TestBuscaProduto::alterarQuantidadesListaVazia() {
    MemTable tabela;
    lista::definirCamposProdutos(tabela);
    tabela.open();
    lista::alterarQuantidades(tabela, 3);
    QCOMPARE(tabela.rowCount(), 0);
    QVERIFY(!tabela.controlsDisabled());
}

// Row 2 refuses its post, so rows 0 and 1 keep 7 and every later row keeps 1. Even after the
// exception the cursor is on row 0, the state is Browse and the controls are enabled again.
void TestBuscaProduto::alterarQuantidadesComErro() {
    MemTable tabela;
    preencher(tabela);
    tabela.last();
    Ouvinte ouvinte(tabela);
    ouvinte.linhaRecusada = 2;

    QVERIFY_THROWS_EXCEPTION(plataforma::Exception, lista::alterarQuantidades(tabela, 7));
    QCOMPARE(quantidades(tabela), (QList<qint32>{7, 7, 1, 1, 1}));
    QCOMPARE(tabela.currentRow(), 0);
    QCOMPARE(tabela.state(), MemTable::State::Browse);
    QVERIFY(!tabela.controlsDisabled());
}

QTEST_GUILESS_MAIN(TestBuscaProduto)
#include "tst_busca_produto.moc"
