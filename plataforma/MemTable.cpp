/*
 * Implements the in-memory table: fields are defined while it is closed, open() hands their types
 * to the row store, and a cursor then moves over the rows. Each cursor move first calls
 * checkBrowseMode, which asks observers to commit their pending input and then posts a changed row
 * or cancels an unchanged one. edit() and append() enter the editing states; each write goes
 * through change(), which in Edit saves a field's first value so cancel() can restore it. Typed
 * reads and writes check the field type and throw Exception on a mismatch. Observer notifications
 * pass through notify(), which stays silent while controls are disabled or the new-record hook
 * runs.
 */
#include "MemTable.h"

#include "Errors.h"
#include "TableObserver.h"
#include "WholeNumber.h"

#include <algorithm>

namespace plataforma {

namespace {

// Returns the phrase that follows "as" in the read and write error messages; an enum value outside
// the listed cases gives an empty phrase.
QString typeName(FieldType type) {
    switch (type) {
    case FieldType::Integer:
        return QStringLiteral("an integer");
    case FieldType::Text:
        return QStringLiteral("text");
    case FieldType::Money:
        return QStringLiteral("money");
    case FieldType::Date:
        return QStringLiteral("a date");
    case FieldType::Blob:
        return QStringLiteral("bytes");
    }
    return {};
}

Exception readError(const Field& field, FieldType asked) {
    return Exception(
        QStringLiteral("Field '%1' cannot be read as %2").arg(field.name(), typeName(asked)));
}

Exception writeError(const Field& field, FieldType given) {
    return Exception(
        QStringLiteral("Field '%1' cannot be written as %2").arg(field.name(), typeName(given)));
}

// With PartialKey, a text longer than the key is cut to the key's length before comparing, so
// "Lisboa" matches the key "Lis"; a text shorter than the key is not cut and cannot match. visit
// keeps the view's own encoding while cutting.
bool matches(QAnyStringView text, QStringView key, MemTable::LocateOptions options) {
    if (options.testFlag(MemTable::LocateOption::PartialKey) && text.size() > key.size())
        text = text.visit([&key](auto view) { return QAnyStringView(view.first(key.size())); });
    const Qt::CaseSensitivity cs = options.testFlag(MemTable::LocateOption::CaseInsensitive)
                                       ? Qt::CaseInsensitive
                                       : Qt::CaseSensitive;
    return QAnyStringView::compare(text, key, cs) == 0;
}

} // namespace

MemTable::MemTable(QString name) : m_name(std::move(name)) {}

// Iterates over a copy, because an observer's tableDestroyed may call removeObserver, which erases
// from m_observers.
MemTable::~MemTable() {
    const std::vector<TableObserver*> observers = m_observers;
    for (TableObserver* observer : observers)
        observer->tableDestroyed();
}

// The duplicate check goes through fieldIndex, which ignores case, so "Total" and "TOTAL" cannot
// both be added. m_asciiNames is pushed first so that index i of both vectors always names the
// same field. The returned reference can be invalidated by a later addField, because emplace_back
// may reallocate the vector.
Field& MemTable::addField(const QString& name, FieldType type, int size) {
    if (isOpen())
        throw Exception(QStringLiteral("Fields cannot be added to an open table"));
    if (fieldIndex(name) >= 0)
        throw Exception(QStringLiteral("Duplicate field name '%1'").arg(name));
    const bool ascii =
        std::all_of(name.begin(), name.end(), [](QChar c) { return c.unicode() < 0x80; });
    m_asciiNames.push_back(ascii ? name.toLatin1() : QByteArray());
    return m_fields.emplace_back(name, type, size);
}

// Throws through resolve for an unknown name or an out-of-range index.
const Field& MemTable::field(FieldRef ref) const {
    return m_fields[static_cast<std::size_t>(resolve(ref))];
}

Field& MemTable::field(FieldRef ref) {
    return m_fields[static_cast<std::size_t>(resolve(ref))];
}

int MemTable::fieldIndex(QAnyStringView name) const {
    // Callers nearly always spell the name as it was defined: try that first,
    // byte for byte, since the case-insensitive comparison is many times slower.
    // An ASCII name has the same bytes in Latin-1 and in UTF-8.
    const auto sameAs = [this](auto view, std::size_t i) {
        // A UTF-16 view is compared with the name directly; a Latin-1 or UTF-8 view is compared as
        // raw bytes with the ASCII copy, so a field whose name has non-ASCII characters is only
        // found by the case-insensitive pass below.
        if constexpr (std::is_same_v<decltype(view), QStringView>)
            return view == m_fields[i].name();
        else
            return !m_asciiNames[i].isEmpty() &&
                   QByteArrayView(view.data(), view.size()) == m_asciiNames[i];
    };
    const int exact = name.visit([&](auto view) {
        for (std::size_t i = 0; i < m_fields.size(); ++i)
            if (sameAs(view, i))
                return static_cast<int>(i);
        return -1;
    });
    if (exact >= 0)
        return exact;
    // Second pass: "CODE" finds a field defined as "Code" here after the exact pass failed.
    for (std::size_t i = 0; i < m_fields.size(); ++i)
        if (QAnyStringView::compare(name, m_fields[i].name(), Qt::CaseInsensitive) == 0)
            return static_cast<int>(i);
    return -1;
}

// An index reference is only range-checked; a name reference goes through fieldIndex, whose -1
// fails the same check. The message shows the number or the name as given.
int MemTable::resolve(FieldRef ref) const {
    const int index = ref.isIndex() ? ref.index() : fieldIndex(ref.name());
    if (index < 0 || index >= fieldCount()) {
        const QString name = ref.isIndex() ? QString::number(ref.index()) : ref.name().toString();
        throw Exception(QStringLiteral("Field '%1' not found").arg(name));
    }
    return index;
}

// Types are passed in field order, so RowStore column i holds field i; because addField refuses an
// open table, the columns cannot change until close(). A second open() does nothing.
void MemTable::open() {
    if (isOpen())
        return;
    if (m_fields.empty())
        throw Exception(QStringLiteral("A table needs at least one field"));
    std::vector<FieldType> types;
    for (const Field& field : m_fields)
        types.push_back(field.type());
    m_rows.setTypes(std::move(types));
    m_state = State::Browse;
    notify([](TableObserver& o) { o.rowsReset(); });
}

// Rows and saved originals are dropped without posting, and the cursor returns to its
// just-constructed state before observers hear of the reset and of having no current row.
void MemTable::close() {
    if (!isOpen())
        return;
    m_rows.clear();
    m_saved.clear();
    m_state = State::Inactive;
    m_current = -1;
    m_rowBeforeInsert = -1;
    m_eof = m_bof = true;
    m_modified = false;
    notify([](TableObserver& o) { o.rowsReset(); });
    notify([](TableObserver& o) { o.currentRowChanged(-1); });
}

int MemTable::rowCount() const {
    return m_rows.rowCount();
}

void MemTable::requireOpen() const {
    if (!isOpen())
        throw Exception(QStringLiteral("Cannot perform this operation on a closed table"));
}

void MemTable::requireEditing() const {
    requireOpen();
    if (m_state != State::Edit && m_state != State::Insert)
        throw Exception(QStringLiteral("The table is not in edit or insert mode"));
}

// Notifications while suppressed are dropped, not queued; enableControls sends a single
// controlsEnabled so views can refresh once.
template <typename Call> void MemTable::notify(Call call) {
    if (m_disabledCount > 0 || m_inNewRecordHook)
        return;
    // By index: an observer may detach itself while it is being told.
    for (std::size_t i = 0; i < m_observers.size(); ++i)
        call(*m_observers[i]);
}

// A move to the same row tells nobody. The after-scroll hook runs only for a real row, not when
// the cursor is left on -1.
void MemTable::scrollTo(int row) {
    if (row == m_current)
        return;
    m_current = row;
    notify([row](TableObserver& o) { o.currentRowChanged(row); });
    if (m_afterScrollHook && row >= 0)
        m_afterScrollHook(*this);
}

// Pending input is committed first, so text still in an editor reaches the row and sets m_modified
// before the choice between posting and cancelling is made.
void MemTable::checkBrowseMode() {
    if (m_state != State::Edit && m_state != State::Insert)
        return;
    for (std::size_t i = 0; i < m_observers.size(); ++i)
        m_observers[i]->commitPendingInput();
    if (m_modified)
        finishPost();
    else
        cancel();
}

// bof is set even when there are rows; eof only when the table is empty.
void MemTable::first() {
    requireOpen();
    checkBrowseMode();
    if (!isEmpty())
        scrollTo(0);
    m_bof = true;
    m_eof = isEmpty();
}

void MemTable::last() {
    requireOpen();
    checkBrowseMode();
    if (!isEmpty())
        scrollTo(rowCount() - 1);
    m_eof = true;
    m_bof = isEmpty();
}

// At the last row the cursor stays and only eof is set; for example, with 3 rows and current row
// 2, 2 + 1 >= 3. On an empty table both flags end up set.
void MemTable::next() {
    requireOpen();
    checkBrowseMode();
    if (m_current + 1 >= rowCount()) {
        m_eof = true;
        m_bof = m_bof || isEmpty();
        return;
    }
    scrollTo(m_current + 1);
    m_eof = m_bof = false;
}

// Also covers the cursor at -1, which stays there.
void MemTable::prior() {
    requireOpen();
    checkBrowseMode();
    if (m_current <= 0) {
        m_bof = true;
        m_eof = m_eof || isEmpty();
        return;
    }
    scrollTo(m_current - 1);
    m_eof = m_bof = false;
}

// A pending edit is settled before the range check, so it is posted or cancelled even when the
// call then throws.
void MemTable::moveTo(int row) {
    requireOpen();
    checkBrowseMode();
    if (row < 0 || row >= rowCount())
        throw Exception(QStringLiteral("Row %1 is out of range").arg(row));
    scrollTo(row);
    m_eof = m_bof = false;
}

// Text fields are compared on their stored characters; any other type through its unformatted edit
// text, so an integer 42 matches the key "4" with PartialKey. Any pending edit is already settled
// when no row matches.
bool MemTable::locate(FieldRef fieldRef, const QString& value, LocateOptions options) {
    requireOpen();
    checkBrowseMode();
    const int column = resolve(fieldRef);
    const Field& def = m_fields[column];
    const bool text = def.type() == FieldType::Text;
    for (int row = 0, rows = rowCount(); row < rows; ++row) {
        if (text ? matches(m_rows.text(row, column), value, options)
                 : matches(def.editText(m_rows.value(row, column)), value, options)) {
            scrollTo(row);
            m_eof = m_bof = false;
            return true;
        }
    }
    return false;
}

// The row is added and the state is Insert before the hook runs, so the hook can write defaults
// with the set methods; requireEditing then passes and m_saved is empty, so change() saves
// nothing. Observers are silent during the hook, which is why a throwing hook can be undone
// unseen.
void MemTable::append() {
    requireOpen();
    checkBrowseMode();
    const int before = m_current;
    const int row = rowCount();
    m_rows.appendRow();
    m_current = row;
    m_state = State::Insert;
    if (m_newRecordHook) {
        m_inNewRecordHook = true;
        try {
            m_newRecordHook(*this);
        } catch (...) {
            m_inNewRecordHook = false;
            m_rows.removeLastRow();
            m_current = before;
            m_state = State::Browse;
            throw;
        }
        m_inNewRecordHook = false;
    }
    // Values that the hook set are defaults, not changes by the operator.
    m_modified = false;
    m_rowBeforeInsert = before;
    m_eof = m_bof = false;
    notify([row](TableObserver& o) { o.rowInserted(row); });
    notify([row](TableObserver& o) { o.currentRowChanged(row); });
    if (m_afterScrollHook)
        m_afterScrollHook(*this);
}

// m_saved gets one empty slot per field; change() fills a slot on that field's first write.
void MemTable::edit() {
    requireOpen();
    if (m_state == State::Edit || m_state == State::Insert)
        return;
    if (isEmpty()) {
        append();
        return;
    }
    m_saved.assign(m_fields.size(), std::nullopt);
    m_state = State::Edit;
    m_modified = false;
}

// Unlike checkBrowseMode, posts and notifies even when no field was changed.
void MemTable::post() {
    requireOpen();
    if (m_state != State::Edit && m_state != State::Insert)
        return;
    for (std::size_t i = 0; i < m_observers.size(); ++i)
        m_observers[i]->commitPendingInput();
    finishPost();
}

// Also reached from checkBrowseMode, only when a field was changed there.
void MemTable::finishPost() {
    m_state = State::Browse;
    m_saved.clear();
    m_modified = false;
    m_rowBeforeInsert = -1;
    const int row = m_current;
    notify([row](TableObserver& o) { o.rowChanged(row); });
}

// In Edit, only fields that were written are restored. In Insert, the edited row is always the
// last one, since append adds at the end. m_current is cleared first so the removed row is never
// current; scrollTo then reports the return to the row before the insert, or stays silent when
// that was -1. Both flags end up set only if no rows remain. In Browse nothing happens.
void MemTable::cancel() {
    requireOpen();
    if (m_state == State::Edit) {
        for (int column = 0; column < fieldCount(); ++column)
            if (const std::optional<FieldValue>& saved = m_saved[column])
                m_rows.setValue(m_current, column, *saved);
        m_saved.clear();
        m_state = State::Browse;
        m_modified = false;
        const int row = m_current;
        notify([row](TableObserver& o) { o.rowChanged(row); });
    } else if (m_state == State::Insert) {
        const int row = m_current;
        m_rows.removeLastRow();
        m_state = State::Browse;
        m_modified = false;
        m_current = -1;
        notify([row](TableObserver& o) { o.rowRemoved(row); });
        scrollTo(m_rowBeforeInsert);
        m_rowBeforeInsert = -1;
        m_eof = m_bof = isEmpty();
    }
}

// With no current row, value() answers an empty FieldValue instead of indexing the store.
FieldValue MemTable::currentValue(int column) const {
    return value(m_current, column);
}

int MemTable::readable(FieldRef ref) const {
    requireOpen();
    return resolve(ref);
}

// No current row counts as null.
bool MemTable::isNull(FieldRef ref) const {
    const int column = readable(ref);
    return m_current < 0 || m_rows.isNull(m_current, column);
}

// Strict: a Money field is refused.
qint32 MemTable::asInteger(FieldRef ref) const {
    const int column = readable(ref);
    if (m_fields[column].type() != FieldType::Integer)
        throw readError(m_fields[column], FieldType::Integer);
    return m_current < 0 ? 0 : m_rows.integer(m_current, column);
}

// Other types go through Field::editText, without the display format.
QString MemTable::asString(FieldRef ref) const {
    const int column = readable(ref);
    if (m_fields[column].type() == FieldType::Text)
        return m_current < 0 ? QString() : m_rows.text(m_current, column).toString();
    return m_fields[column].editText(currentValue(column));
}

// Integer fields are accepted too; the integer is widened to 64 bits before scaling by
// UnitsPerWhole, so the product cannot overflow 32 bits.
Money MemTable::asMoney(FieldRef ref) const {
    const int column = readable(ref);
    const FieldType type = m_fields[column].type();
    if (type != FieldType::Money && type != FieldType::Integer)
        throw readError(m_fields[column], FieldType::Money);
    if (m_current < 0)
        return {};
    if (type == FieldType::Integer)
        return Money::fromUnits(qint64{m_rows.integer(m_current, column)} * Money::UnitsPerWhole);
    return m_rows.money(m_current, column);
}

// Goes through asMoney, so it accepts Money and Integer fields, and a refusal names money as the
// asked type.
double MemTable::asFloat(FieldRef ref) const {
    return asMoney(ref).toDouble();
}

Date MemTable::asDate(FieldRef ref) const {
    const int column = readable(ref);
    if (m_fields[column].type() != FieldType::Date)
        throw readError(m_fields[column], FieldType::Date);
    return m_current < 0 ? Date() : m_rows.date(m_current, column);
}

// A null or non-byte-array value reads as an empty array.
QByteArray MemTable::asBytes(FieldRef ref) const {
    const int column = readable(ref);
    if (m_fields[column].type() != FieldType::Blob)
        throw readError(m_fields[column], FieldType::Blob);
    const FieldValue v = currentValue(column);
    const auto* bytes = std::get_if<QByteArray>(&v);
    return bytes ? *bytes : QByteArray();
}

// The original is saved before the write, and only on a field's first change while in Edit; in
// Insert m_saved is empty, since cancel drops the whole row. Every write sets m_modified and
// notifies, even when the value is unchanged.
template <typename Write> void MemTable::change(int column, Write write) {
    if (!m_saved.empty() && !m_saved[column])
        m_saved[column] = m_rows.value(m_current, column);
    write();
    m_modified = true;
    const int row = m_current;
    notify([row](TableObserver& o) { o.rowChanged(row); });
}

void MemTable::store(int column, const FieldValue& value) {
    change(column, [&] { m_rows.setValue(m_current, column, value); });
}

// shown() is only called on failure, so the text for the message is built just then. The throw
// comes before change(), leaving the row, m_saved and m_modified untouched.
template <typename Shown>
void MemTable::storeMoney(int column, std::optional<Money> value, Shown shown) {
    const std::optional<Money> stored = value ? value->toFieldValue() : std::nullopt;
    if (!stored)
        throw moneyRangeError(shown(), m_fields[column].name());
    change(column, [&] { m_rows.setMoney(m_current, column, *stored); });
}

// On a Money field the integer becomes that many whole units, and an out-of-range message shows
// the integer as given.
void MemTable::setInteger(FieldRef ref, qint32 value) {
    requireEditing();
    const int column = resolve(ref);
    switch (m_fields[column].type()) {
    case FieldType::Integer:
        change(column, [&] { m_rows.setInteger(m_current, column, value); });
        break;
    case FieldType::Money:
        storeMoney(column, Money::fromUnits(qint64{value} * Money::UnitsPerWhole),
                   [value] { return QString::number(value); });
        break;
    default:
        throw writeError(m_fields[column], FieldType::Integer);
    }
}

void MemTable::setString(FieldRef ref, const QString& value) {
    setString(ref, QStringView(value));
}

// left() keeps the whole text when it is shorter than the field size. On an Integer field, empty
// text stores null and unparsable text throws with the text; Money, Date and Blob fields refuse
// text.
void MemTable::setString(FieldRef ref, QStringView value) {
    requireEditing();
    const int column = resolve(ref);
    const Field& def = m_fields[column];
    if (def.type() == FieldType::Text) {
        change(column, [&] { m_rows.setText(m_current, column, value.left(def.size())); });
    } else if (def.type() == FieldType::Integer) {
        if (value.isEmpty()) {
            store(column, std::monostate());
            return;
        }
        const std::optional<qint32> number = parseInt32(value);
        if (!number)
            throw invalidIntegerError(value.toString(), def.name());
        change(column, [&] { m_rows.setInteger(m_current, column, *number); });
    } else {
        throw writeError(def, FieldType::Text);
    }
}

// Integer fields refuse Money, although setInteger may write to Money fields.
void MemTable::setMoney(FieldRef ref, Money value) {
    requireEditing();
    const int column = resolve(ref);
    if (m_fields[column].type() != FieldType::Money)
        throw writeError(m_fields[column], FieldType::Money);
    storeMoney(column, value, [value] { return NumberFormat().format(value); });
}

// Money::fromDouble gives an optional; when it is empty, storeMoney throws with the number
// formatted by the default pattern.
void MemTable::setFloat(FieldRef ref, double value) {
    requireEditing();
    const int column = resolve(ref);
    if (m_fields[column].type() != FieldType::Money)
        throw writeError(m_fields[column], FieldType::Money);
    storeMoney(column, Money::fromDouble(value), [value] { return NumberFormat().format(value); });
}

void MemTable::setDate(FieldRef ref, Date value) {
    requireEditing();
    const int column = resolve(ref);
    if (m_fields[column].type() != FieldType::Date)
        throw writeError(m_fields[column], FieldType::Date);
    change(column, [&] { m_rows.setDate(m_current, column, value); });
}

void MemTable::setBytes(FieldRef ref, const QByteArray& value) {
    requireEditing();
    const int column = resolve(ref);
    if (m_fields[column].type() != FieldType::Blob)
        throw writeError(m_fields[column], FieldType::Blob);
    store(column, value);
}

void MemTable::setNull(FieldRef ref) {
    requireEditing();
    store(resolve(ref), std::monostate());
}

// Any row or column outside the table reads as an empty FieldValue, so views may ask for any cell.
FieldValue MemTable::value(int row, int column) const {
    if (row < 0 || row >= rowCount() || column < 0 || column >= fieldCount())
        return {};
    return m_rows.value(row, column);
}

// The column is checked here because m_fields is indexed directly; value() checks the row.
QString MemTable::displayText(int row, int column) const {
    if (column < 0 || column >= fieldCount())
        return {};
    return m_fields[column].displayText(value(row, column));
}

QString MemTable::editText(int row, int column) const {
    if (column < 0 || column >= fieldCount())
        return {};
    return m_fields[column].editText(value(row, column));
}

void MemTable::disableControls() {
    ++m_disabledCount;
}

// An unbalanced enable is ignored, so the count never goes below zero.
void MemTable::enableControls() {
    if (m_disabledCount == 0)
        return;
    if (--m_disabledCount == 0)
        notify([](TableObserver& o) { o.controlsEnabled(); });
}

// A duplicate is ignored, so each observer is told once per event.
void MemTable::addObserver(TableObserver* observer) {
    if (std::find(m_observers.begin(), m_observers.end(), observer) == m_observers.end())
        m_observers.push_back(observer);
}

void MemTable::removeObserver(TableObserver* observer) {
    std::erase(m_observers, observer);
}

} // namespace plataforma
