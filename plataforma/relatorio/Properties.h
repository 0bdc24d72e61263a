#pragma once

#include "plataforma/relatorio/format/Object.h"

#include <QString>
#include <QStringList>
#include <QStringView>

// Typed reads and writes of one object's properties in a template tree. A property that the
// object does not list reads as its class default; one that the class does not know, or an
// object of a class without a schema, reads as the caller's fallback. Writes go through the class
// schema, so each property lands in its place and a default is left out.
namespace plataforma::relatorio::properties {

// The listed value, else the class default, else null.
const format::Value* find(const format::Object& object, QStringView name);

qint64 integer(const format::Object& object, QStringView name, qint64 fallback = 0);
bool boolean(const format::Object& object, QStringView name, bool fallback = false);
// A text, or the name an identifier holds.
QString text(const format::Object& object, QStringView name, const QString& fallback = {});
QStringList members(const format::Object& object, QStringView name);
double real(const format::Object& object, QStringView name, double fallback);

void setInteger(format::Object& object, const QString& name, qint64 value);
void setBoolean(format::Object& object, const QString& name, bool value);
void setText(format::Object& object, const QString& name, const QString& value);
void setIdentifier(format::Object& object, const QString& name, const QString& value);
void setMembers(format::Object& object, const QString& name, const QStringList& value);

} // namespace plataforma::relatorio::properties
