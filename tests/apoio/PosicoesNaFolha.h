#pragma once

#include "plataforma/MemTable.h"
#include "plataforma/relatorio/MemTablePipeline.h"
#include "plataforma/relatorio/Paginator.h"
#include "plataforma/relatorio/Report.h"

#include <QRectF>
#include <vector>

// Where each label position of a layout's first page is, in millimetres from the paper's corner
// and in the order the page fills: the boxes of a first page full of labels.
inline std::vector<QRectF> posicoesNaFolha(const plataforma::relatorio::Report& modelo) {
    using namespace plataforma::relatorio;
    Report report;
    report.setLayout(modelo.layout());
    plataforma::MemTable linhas;
    linhas.addField("CDESCRICAO", plataforma::FieldType::Text, 10);
    linhas.open();
    const int posicoes = labelSheet(report).positions();
    for (int i = 0; i < posicoes; ++i) {
        linhas.append();
        linhas.post();
    }
    MemTablePipeline pipeline(QStringLiteral("Selecionados"), linhas);
    PipelineRegistry pipelines;
    pipelines.add(pipeline);
    report.setPipelines(&pipelines);
    const std::vector<Page> paginas = paginate(report);
    std::vector<QRectF> caixas;
    for (const BandPlacement& banda : paginas.front().bands) {
        if (banda.kind == BandKind::Detail)
            caixas.emplace_back(banda.origin, banda.size);
    }
    return caixas;
}
