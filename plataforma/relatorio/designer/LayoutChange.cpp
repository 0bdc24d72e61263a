/*
 * Each command holds whole-layout snapshots from before and after its change. Undo and redo both
 * go through apply, which copies a snapshot, sets the report's current template file name on the
 * copy, installs the copy in the report and runs the applied callback. QUndoStack offers mergeWith
 * only for commands with the same id(); the full key narrows that further, and a kind of -1 means
 * the stack never merges.
 */
#include "plataforma/relatorio/designer/LayoutChange.h"

#include "plataforma/relatorio/Properties.h"
#include "plataforma/relatorio/Report.h"

namespace plataforma::relatorio {

using namespace Qt::StringLiterals;

LayoutChange::LayoutChange(const QString& text, Report& report, format::Object before,
                           format::Object after, MergeKey key, std::function<void()> applied)
    : QUndoCommand(text), m_report(report), m_before(std::move(before)), m_after(std::move(after)),
      m_key(std::move(key)), m_applied(std::move(applied)) {}

void LayoutChange::undo() {
    apply(m_before);
}

void LayoutChange::redo() {
    apply(m_after);
}

bool LayoutChange::mergeWith(const QUndoCommand* other) {
    // The cast relies on QUndoStack offering only commands whose id() equals this one's.
    const auto* next = static_cast<const LayoutChange*>(other);
    if (!(next->m_key == m_key))
        return false;
    m_after = next->m_after;
    // A drag that ends where it began leaves nothing to undo.
    setObsolete(m_after == m_before);
    return true;
}

void LayoutChange::apply(const format::Object& layout) {
    format::Object restored = layout;
    const QString fileName = m_report.templateFileName();
    // A snapshot can carry the file name from when it was taken, for instance before a save under
    // a new name; the report's name at undo or redo time wins.
    if (properties::text(restored, u"Template.FileName") != fileName)
        properties::setText(restored, u"Template.FileName"_s, fileName);
    m_report.setLayout(std::move(restored));
    m_applied();
}

} // namespace plataforma::relatorio
