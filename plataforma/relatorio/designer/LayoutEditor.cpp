/*
 * Edits a Report's layout through a QUndoStack. Each edit goes through change: it copies the
 * current layout, runs a lambda on the copy, and pushes a LayoutChange when the copy differs.
 * Pushing runs redo at once, which installs the copy and calls applied. applied records the layout
 * as m_known, drops vanished names from the selection and emits layoutChanged. m_known lets
 * adoptOutsideChanges turn edits made elsewhere into an undo step, and m_saved is the layout to
 * return to on discardChanges. The selection is a list of control names; copies go through
 * ControlClipboard and are renamed and shifted when inserted.
 */
#include "plataforma/relatorio/designer/LayoutEditor.h"

#include "plataforma/relatorio/Pipeline.h"
#include "plataforma/relatorio/Report.h"
#include "plataforma/relatorio/TextShaper.h"
#include "plataforma/relatorio/designer/NewControl.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <limits>
#include <map>

namespace plataforma::relatorio {

using namespace Qt::StringLiterals;

namespace {

// An auto-size label takes the box that printing gives its text as soon as its text or look
// changes, so that the design page shows it and the saved template holds it.
void fitAutoSize(Control& label) {
    // Other controls, and labels without auto-size, keep their box.
    if (label.kind() != ControlKind::Label || !label.autoSize())
        return;
    TextShaper shaper;
    const QRectF fitted = shaper.shape(0, TextStyle::of(label), label.caption())->box;
    const MmBox box = label.box();
    // The shaped box is in millimetres and MmBox in thousandths: a fitted left of 0.5 and width of
    // 20.25 give left += 500 and width 20250. The top is kept.
    label.setBox({box.left + qRound(fitted.left() * 1000), box.top, qRound(fitted.width() * 1000),
                  qRound(fitted.height() * 1000)});
}

// The kinds of change that fold into one undo step.
enum MergeKind { Move, Resize, BandHeight, Property, ResizeSelection };

// The band objects of a layout, with their kinds.
template <typename Visit> void forEachBand(format::Object& layout, Visit visit) {
    for (format::Object& child : layout.children) {
        if (const std::optional<BandKind> kind = bandKindOfClass(child.className))
            visit(child, *kind);
    }
}

// If names repeat, the last match wins. The pointer is into layout and lasts only while its band's
// children are not reallocated.
format::Object* findControl(format::Object& layout, QStringView name) {
    format::Object* found = nullptr;
    forEachBand(layout, [&](format::Object& band, BandKind) {
        for (format::Object& control : band.children) {
            if (control.name == name)
                found = &control;
        }
    });
    return found;
}

format::Object* findBand(format::Object& layout, BandKind kind) {
    format::Object* found = nullptr;
    forEachBand(layout, [&](format::Object& band, BandKind bandKind) {
        if (bandKind == kind && found == nullptr)
            found = &band;
    });
    return found;
}

// Where a copy goes: the band asked for, else its own, else the detail band, else the first.
format::Object* bandForCopy(format::Object& layout, std::optional<BandKind> asked, BandKind own) {
    // A missing asked band yields nullptr and the loop moves on to the copy's own band.
    for (const std::optional<BandKind> kind :
         {asked, std::optional(own), std::optional(BandKind::Detail)}) {
        if (format::Object* band = kind ? findBand(layout, *kind) : nullptr)
            return band;
    }
    format::Object* first = nullptr;
    forEachBand(layout, [&](format::Object& band, BandKind) {
        if (first == nullptr)
            first = &band;
    });
    return first;
}

std::vector<MmBox> boxesOf(std::vector<format::Object>& controls) {
    std::vector<MmBox> boxes;
    for (format::Object& control : controls)
        boxes.push_back(Control(control).box());
    return boxes;
}

QString countedText(const QString& verb, const QStringList& names) {
    // One name gives the verb and the name; three names give the verb and "3 componentes".
    return names.size() == 1 ? u"%1 %2"_s.arg(verb, names.first())
                             : u"%1 %2 componentes"_s.arg(verb).arg(names.size());
}

// The first field of the pipeline that suits the kind of control, or none.
QString firstField(const Pipeline* pipeline, ControlKind kind) {
    if (pipeline == nullptr)
        return {};
    for (int field = 0; field < pipeline->fieldCount(); ++field) {
        if (kind != ControlKind::DataBarcode || pipeline->fieldType(field) == FieldType::Text)
            return pipeline->fieldName(field);
    }
    return pipeline->fieldCount() > 0 ? pipeline->fieldName(0) : QString();
}

} // namespace

LayoutEditor::LayoutEditor(Report& report, QObject* parent)
    : QObject(parent), m_report(report), m_known(report.layout()), m_saved(m_known) {}

const format::Object& LayoutEditor::layoutNow() const {
    return m_report.layout();
}

// The stored name is absolute with native separators. reset then clears the undo history and the
// selection.
void LayoutEditor::open(const QString& path) {
    m_report.loadFromFile(path);
    m_report.setTemplateFileName(QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath()));
    reset();
}

void LayoutEditor::replaceLayout(format::Object layout) {
    m_report.setLayout(std::move(layout));
    reset();
}

void LayoutEditor::discardChanges() {
    if (isModified())
        replaceLayout(m_saved);
}

void LayoutEditor::acceptCurrentLayout() {
    // Takes the current layout as known without an undo step; the saved copy follows only when
    // isModified reports no change.
    m_known = layoutNow();
    if (!isModified())
        m_saved = m_known;
}

void LayoutEditor::reset() {
    m_undo.clear();
    m_known = layoutNow();
    m_saved = m_known;
    m_selection.clear();
    emit layoutChanged();
    emit selectionChanged();
}

bool LayoutEditor::adoptOutsideChanges(const QString& text) {
    if (layoutNow() == m_known)
        return false;
    // An empty key has kind -1, so this step never merges. Pushing reinstalls the same layout and
    // runs applied.
    m_undo.push(new LayoutChange(text, m_report, m_known, layoutNow(), {}, [this] { applied(); }));
    return true;
}

void LayoutEditor::markSaved() {
    m_known = layoutNow();
    m_saved = m_known;
    m_undo.setClean();
}

void LayoutEditor::select(const QStringList& names) {
    // The comparison is order-sensitive, so the same names in another order still signal.
    if (names == m_selection)
        return;
    m_selection = names;
    emit selectionChanged();
}

void LayoutEditor::toggleSelected(const QString& name) {
    QStringList names = m_selection;
    if (!names.removeOne(name))
        names.append(name);
    select(names);
}

std::optional<Control> LayoutEditor::control(const QString& name) {
    for (const Band& band : m_report.bands()) {
        for (const Control& control : band.controls()) {
            if (control.name() == name)
                return control;
        }
    }
    return std::nullopt;
}

QStringList LayoutEditor::controlNames() {
    QStringList names;
    for (const Band& band : m_report.bands()) {
        for (const Control& control : band.controls())
            names.append(control.name());
    }
    return names;
}

std::optional<BandKind> LayoutEditor::bandOf(const QString& name) {
    for (const Band& band : m_report.bands()) {
        for (const Control& control : band.controls()) {
            if (control.name() == name)
                return band.kind();
        }
    }
    return std::nullopt;
}

QSize LayoutEditor::labelSize(BandKind kind) {
    const std::optional<Band> band = m_report.band(kind);
    PrinterSetup setup = m_report.printerSetup();
    const MmMargins margins = setup.margins();
    const int printable = setup.mmPaperWidth() - margins.left - margins.right;
    const bool columnBand = kind == BandKind::ColumnHeader || kind == BandKind::Detail ||
                            kind == BandKind::ColumnFooter;
    // Column bands use the report's column width when it is set; other bands use the printable
    // width, for example 210 − 10 − 10 = 190. The height is 0 when the band is missing.
    const int width =
        columnBand && m_report.mmColumnWidth() > 0 ? m_report.mmColumnWidth() : printable;
    return {width, band ? band->mmHeight() : 0};
}

Units LayoutEditor::displayUnits() {
    return m_lengthsInMillimetres ? Units::Millimeters : m_report.units();
}

void LayoutEditor::setLengthsInMillimetres(bool millimetres) {
    if (millimetres == m_lengthsInMillimetres)
        return;
    m_lengthsInMillimetres = millimetres;
    emit displayUnitsChanged();
}

QPoint LayoutEditor::moveSelection(QPoint delta, quint64 gesture) {
    int left = std::numeric_limits<int>::max();
    int top = std::numeric_limits<int>::max();
    for (const QString& name : m_selection) {
        if (const std::optional<Control> found = control(name)) {
            left = std::min(left, found->box().left);
            top = std::min(top, found->box().top);
        }
    }
    // No selected name was found, so nothing moves.
    if (left == std::numeric_limits<int>::max())
        return {};
    // Nothing goes past the band's top or left edge, and the selection keeps its shape.
    delta.setX(std::max(delta.x(), std::min(0, -left)));
    delta.setY(std::max(delta.y(), std::min(0, -top)));
    if (delta.isNull())
        return {};
    const QString text = m_selection.size() == 1
                             ? u"Mover %1"_s.arg(m_selection.first())
                             : u"Mover %1 componentes"_s.arg(m_selection.size());
    // Without a gesture the kind is -1, so keyboard nudges are separate steps. Within one drag,
    // moves of the same selection fold into one. The clamped delta is returned so the caller knows
    // what was applied.
    change(text, {gesture ? Move : -1, m_selection.join(u','), gesture},
           [&](format::Object& layout) {
               for (const QString& name : m_selection) {
                   if (format::Object* object = findControl(layout, name)) {
                       Control moved(*object);
                       MmBox box = moved.box();
                       box.left += delta.x();
                       box.top += delta.y();
                       moved.setBox(box);
                   }
               }
           });
    return delta;
}

void LayoutEditor::resizeSelection(QPoint delta, quint64 gesture) {
    change(u"Redimensionar"_s, {gesture ? ResizeSelection : -1, m_selection.join(u','), gesture},
           [&](format::Object& layout) {
               for (const QString& name : m_selection) {
                   if (format::Object* object = findControl(layout, name)) {
                       Control resized(*object);
                       MmBox box = resized.box();
                       // Each control keeps at least MinimumSize in both directions.
                       box.width = std::max(MinimumSize, box.width + delta.x());
                       box.height = std::max(MinimumSize, box.height + delta.y());
                       resized.setBox(box);
                   }
               }
           });
}

void LayoutEditor::setBox(const QString& name, const MmBox& box, quint64 gesture) {
    change(u"Redimensionar %1"_s.arg(name), {gesture ? Resize : -1, name, gesture},
           [&](format::Object& layout) {
               if (format::Object* object = findControl(layout, name))
                   Control(*object).setBox(box);
           });
}

void LayoutEditor::deleteSelection() {
    if (m_selection.isEmpty())
        return;
    const QStringList doomed = m_selection;
    change(doomed.size() == 1 ? u"Excluir %1"_s.arg(doomed.first())
                              : u"Excluir %1 componentes"_s.arg(doomed.size()),
           {}, [&](format::Object& layout) {
               forEachBand(layout, [&](format::Object& band, BandKind) {
                   std::erase_if(band.children, [&](const format::Object& control) {
                       return doomed.contains(control.name);
                   });
               });
           });
}

std::vector<CopiedControl> LayoutEditor::copiesOfSelection() {
    std::vector<CopiedControl> copies;
    // Copies come from a copy of the layout, in band and stacking order, each with its band's
    // kind.
    format::Object layout = layoutNow();
    forEachBand(layout, [&](format::Object& band, BandKind kind) {
        for (format::Object& control : band.children) {
            if (m_selection.contains(control.name))
                copies.push_back({control, kind});
        }
    });
    return copies;
}

void LayoutEditor::copySelection() {
    if (!m_selection.isEmpty())
        ControlClipboard::instance().put(copiesOfSelection());
}

void LayoutEditor::cutSelection() {
    if (m_selection.isEmpty())
        return;
    // Copied before the removal below changes the layout.
    copySelection();
    const QStringList cut = m_selection;
    change(countedText(u"Recortar"_s, cut), {}, [&](format::Object& layout) {
        forEachBand(layout, [&](format::Object& band, BandKind) {
            std::erase_if(band.children, [&](const format::Object& control) {
                return cut.contains(control.name);
            });
        });
    });
}

QStringList LayoutEditor::paste(std::optional<BandKind> band) {
    return insertCopies(ControlClipboard::instance().contents(), band, u"Colar"_s);
}

QStringList LayoutEditor::duplicateSelection() {
    return insertCopies(copiesOfSelection(), std::nullopt, u"Duplicar"_s);
}

QStringList LayoutEditor::insertCopies(const std::vector<CopiedControl>& copies,
                                       std::optional<BandKind> band, const QString& verb) {
    format::Object after = layoutNow();
    std::map<format::Object*, std::vector<format::Object>> byBand;
    for (const CopiedControl& copy : copies) {
        // Pointers are into bands of after; adding copies below grows only band children, so these
        // pointers stay valid.
        if (format::Object* target = bandForCopy(after, band, copy.band))
            byBand[target].push_back(copy.object);
    }
    QStringList names;
    for (auto& [target, group] : byBand) {
        // Taken before any copy is added, so the offset is measured against the controls already
        // in the band.
        std::vector<format::Object> there = target->children;
        // bandForCopy returns only band objects, so the band kind is present.
        const int height = Band(m_report, *target, *bandKindOfClass(target->className)).mmHeight();
        const QPoint shift = pasteOffset(boxesOf(group), boxesOf(there), height, PasteStep);
        for (format::Object& object : group) {
            // Named one by one, so that each copy sees the names given before it.
            object.name = nextControlName(after, object.className);
            Control copy(object);
            copy.setUserName(userNameFor(object.name));
            MmBox box = copy.box();
            box.left += shift.x();
            box.top += shift.y();
            copy.setBox(box);
            names.append(object.name);
            target->children.push_back(std::move(object));
        }
    }
    if (names.isEmpty())
        return {};
    // The lambda installs the layout built above, so all copies form one undo step.
    change(countedText(verb, names), {}, [&](format::Object& layout) { layout = after; });
    select(names);
    return names;
}

void LayoutEditor::arrangeSelection(Arrangement arrangement) {
    // Centring places each band's part of the selection in its own band; the rest lines up
    // the whole selection.
    std::map<BandKind, QStringList> byBand;
    QStringList present;
    for (const QString& name : m_selection) {
        if (const std::optional<BandKind> kind = bandOf(name)) {
            byBand[*kind].append(name);
            present.append(name);
        }
    }
    std::vector<std::pair<QSize, QStringList>> groups;
    // Every other arrangement lines up the selection as one group with an empty label size.
    if (arrangement != Arrangement::CentreInLabel)
        groups.emplace_back(QSize(), present);
    else
        for (const auto& [kind, names] : byBand)
            groups.emplace_back(labelSize(kind), names);
    change(arrangementName(arrangement), {}, [&](format::Object& layout) {
        for (const auto& [label, names] : groups) {
            std::vector<MmBox> boxes;
            for (const QString& name : names)
                boxes.push_back(Control(*findControl(layout, name)).box());
            boxes = arrange(arrangement, std::move(boxes), label);
            for (qsizetype i = 0; i < names.size(); ++i)
                Control(*findControl(layout, names[i])).setBox(boxes[static_cast<std::size_t>(i)]);
        }
    });
}

void LayoutEditor::bringSelectionToFront() {
    restack(u"Trazer para a frente"_s, true);
}

void LayoutEditor::sendSelectionToBack() {
    restack(u"Enviar para trás"_s, false);
}

void LayoutEditor::restack(const QString& text, bool toFront) {
    const QStringList chosen = m_selection;
    change(text, {}, [&](format::Object& layout) {
        forEachBand(layout, [&](format::Object& band, BandKind) {
            const auto isChosen = [&](const format::Object& control) {
                return chosen.contains(control.name);
            };
            // Stable, so that the chosen controls and the others keep their own order.
            if (toFront)
                std::stable_partition(band.children.begin(), band.children.end(),
                                      [&](const format::Object& c) { return !isChosen(c); });
            else
                std::stable_partition(band.children.begin(), band.children.end(), isChosen);
        });
    });
}

bool LayoutEditor::canAddControls() {
    // New controls go only into the detail band.
    return m_report.band(BandKind::Detail).has_value();
}

QString LayoutEditor::addControl(ControlKind kind, const MmBox& box) {
    if (!canAddControls())
        return {};
    const QString pipeline = m_report.dataPipelineName();
    format::Object added = newControl(kind, layoutNow(), box, pipeline,
                                      firstField(m_report.pipelineNamed(pipeline), kind));
    const QString name = added.name;
    change(u"Incluir %1"_s.arg(name), {}, [&](format::Object& layout) {
        forEachBand(layout, [&](format::Object& band, BandKind bandKind) {
            if (bandKind != BandKind::Detail)
                return;
            const auto place =
                kind == ControlKind::Shape ? band.children.begin() : band.children.end();
            band.children.insert(place, std::move(added));
        });
    });
    select({name});
    return name;
}

void LayoutEditor::setBandHeight(BandKind kind, int mmHeight, quint64 gesture) {
    // Without a gesture, typed heights for the same band fold as one property edit. Heights below
    // zero become zero.
    change(u"Altura da banda"_s, {gesture ? BandHeight : Property, bandClassName(kind), gesture},
           [&](format::Object& layout) {
               forEachBand(layout, [&](format::Object& band, BandKind bandKind) {
                   if (bandKind == kind)
                       Band(m_report, band, kind).setMmHeight(std::max(0, mmHeight));
               });
           });
}

void LayoutEditor::editControl(const QString& name, const QString& text, const QString& property,
                               const std::function<void(Control&)>& edit) {
    // Consecutive edits of the same property of the same control fold into one step. Auto-size
    // labels are refitted after each edit.
    change(text, {Property, name + u'.' + property}, [&](format::Object& layout) {
        if (format::Object* object = findControl(layout, name)) {
            Control edited(*object);
            edit(edited);
            fitAutoSize(edited);
        }
    });
}

void LayoutEditor::editReport(const QString& text, const QString& property,
                              const std::function<void(Report&)>& edit) {
    change(text, {Property, property}, [&](format::Object& layout) {
        // A temporary Report wraps the copy so that the edit can use the Report's setters; its
        // layout is then taken back.
        Report edited;
        edited.setLayout(std::move(layout));
        edit(edited);
        layout = edited.layout();
    });
}

void LayoutEditor::change(const QString& text, const MergeKey& key,
                          const std::function<void(format::Object&)>& edit) {
    format::Object after = layoutNow();
    edit(after);
    // An edit that changes nothing pushes no step and leaves the undo history as it was.
    if (after == layoutNow())
        return;
    m_undo.push(new LayoutChange(text, m_report, layoutNow(), std::move(after), key,
                                 [this] { applied(); }));
}

// Called through the pushed command on every undo, redo and push. The selection keeps its order,
// minus the names no longer in any band.
void LayoutEditor::applied() {
    m_known = layoutNow();
    const QStringList names = controlNames();
    QStringList kept;
    for (const QString& name : m_selection) {
        if (names.contains(name))
            kept.append(name);
    }
    emit layoutChanged();
    select(kept);
}

} // namespace plataforma::relatorio
