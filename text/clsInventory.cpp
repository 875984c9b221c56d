/*
 * Keeps the translation inventory as a list of contexts, each a list of messages that pair a
 * German source with its translation, and reads and writes it as a TS XML file. Add and Find work
 * on one context, while Lookup and SourceOf search the named context first and then all the
 * others. AddFormToInventory walks a window's texts, maps each back to its German source and adds
 * those not yet held. Read builds the new contents aside and replaces the current ones only once
 * the whole file has parsed. Write saves through a file that is renamed into place on commit.
 */
#include "clsInventory.h"

#include "WindowTexts.h"

#include <QFile>
#include <QSaveFile>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>
#include <stdexcept>

// The translation member is bound to this inventory, so its operations see the inventory's current
// contexts.
clsInventory::clsInventory() : translation(*this) {}

bool clsInventory::IsFor(const QString& languageCode) const
{
    // Only the first two letters count, case-insensitively: an inventory for "en" is for "EN" and
    // "en-GB" but not for "SG", and an inventory with an empty language is for none.
    return !strLanguage.isEmpty() && strLanguage.left(2).compare(languageCode.left(2), Qt::CaseInsensitive) == 0;
}

clsInventory::Message* clsInventory::Find(const QString& context, const QString& source)
{
    // Contexts and messages are scanned in order and the first exact match is returned; a context
    // that is absent gives nullptr.
    for (Context& c : contexts)
        if (c.name == context)
            for (Message& m : c.messages)
                if (m.source == source)
                    return &m;
    return nullptr;
}

void clsInventory::Add(const QString& context, const QString& source)
{
    // A source the context already holds is not added twice.
    if (Find(context, source))
        return;
    for (Context& c : contexts)
        if (c.name == context) {
            c.messages.append({ source, {} });
            return;
        }
    // A context not yet held is appended at the end with this one message.
    contexts.append({ context, { { source, {} } } });
}

namespace {
// The first message that matches, in the context first and then in the others.
template <class Matches>
const clsInventory::Message* Search(const QList<clsInventory::Context>& contexts, const QString& context, Matches matches)
{
    // The first pass takes only the named context and the second every other one, so a match in
    // the named context wins even when another context comes earlier in the list.
    for (const bool inContext : { true, false })
        for (const clsInventory::Context& c : contexts)
            if ((c.name == context) == inContext)
                for (const clsInventory::Message& m : c.messages)
                    if (matches(m))
                        return &m;
    return nullptr;
}
}

const clsInventory::Message* clsInventory::Lookup(const QString& context, const QString& source) const
{
    return Search(contexts, context, [&](const Message& m) { return m.source == source; });
}

QString clsInventory::SourceOf(const QString& context, const QString& text) const
{
    const Message* found = Search(contexts, context,
        [&](const Message& m) { return m.source == text || (!m.translation.isEmpty() && m.translation == text); });
    // For example, with a message "Leicht" translated as "Easy", both "Easy" and "Leicht" give
    // "Leicht", while a text found in neither comes back unchanged.
    return found ? found->source : text;
}

QString clsInventory::SourceOf(const QString& context, const WindowText& text) const
{
    // A kept source is used as it is; only a text without one is searched for.
    return text.keptSource.isEmpty() ? SourceOf(context, text.text) : text.keptSource;
}

void clsInventory::AddFormToInventory(QWidget* window)
{
    // Add skips sources the context already holds, so calling this again for the same window adds
    // only the texts that are new.
    for (const WindowText& text : WindowTextsOf(window))
        Add(ContextOf(window), SourceOf(ContextOf(window), text));
}

void clsInventory::Read(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error(QStringLiteral("cannot open %1: %2").arg(path, file.errorString()).toStdString());
    QXmlStreamReader xml(&file);
    // The first element must be a TS root; anything else is rejected before any content is read.
    if (!xml.readNextStartElement() || xml.name() != QLatin1String("TS"))
        throw std::runtime_error(QStringLiteral("%1 is not a translation inventory").arg(path).toStdString());

    // A missing language attribute gives an empty language, for which IsFor is false.
    QString language = xml.attributes().value(QLatin1String("language")).toString();
    QList<Context> read;
    while (xml.readNextStartElement()) {
        // Elements other than context, and inside a context those other than name and message, are
        // skipped together with their children.
        if (xml.name() != QLatin1String("context")) {
            xml.skipCurrentElement();
            continue;
        }
        Context context;
        while (xml.readNextStartElement()) {
            if (xml.name() == QLatin1String("name")) {
                context.name = xml.readElementText();
            } else if (xml.name() == QLatin1String("message")) {
                Message message;
                while (xml.readNextStartElement()) {
                    if (xml.name() == QLatin1String("source"))
                        message.source = xml.readElementText();
                    else if (xml.name() == QLatin1String("translation"))
                        message.translation = xml.readElementText();
                    else
                        xml.skipCurrentElement();
                }
                // A message without a source element is kept with an empty source.
                context.messages.append(message);
            } else {
                xml.skipCurrentElement();
            }
        }
        read.append(context);
    }
    // A parse error ends the reading loops early and is checked only here, before anything is
    // assigned.
    if (xml.hasError())
        throw std::runtime_error(QStringLiteral("%1, line %2: %3").arg(path).arg(xml.lineNumber()).arg(xml.errorString()).toStdString());
    // The members change only after a complete parse, so a failed Read leaves the inventory as it
    // was.
    strLanguage = language;
    contexts = read;
}

void clsInventory::Write(const QString& path) const
{
    QSaveFile file(path); // written beside and then renamed: a failure leaves the old file
    if (!file.open(QIODevice::WriteOnly))
        throw std::runtime_error(QStringLiteral("cannot write %1: %2").arg(path, file.errorString()).toStdString());
    QXmlStreamWriter xml(&file);
    xml.setAutoFormatting(true);
    xml.writeStartDocument();
    xml.writeDTD(QStringLiteral("<!DOCTYPE TS>"));
    xml.writeStartElement(QStringLiteral("TS"));
    xml.writeAttribute(QStringLiteral("version"), QStringLiteral("2.1"));
    xml.writeAttribute(QStringLiteral("language"), strLanguage);
    // The source language is always written as German, whatever the inventory's language is.
    xml.writeAttribute(QStringLiteral("sourcelanguage"), QStringLiteral("de"));
    for (const Context& context : contexts) {
        xml.writeStartElement(QStringLiteral("context"));
        xml.writeTextElement(QStringLiteral("name"), context.name);
        for (const Message& message : context.messages) {
            xml.writeStartElement(QStringLiteral("message"));
            xml.writeTextElement(QStringLiteral("source"), message.source);
            xml.writeStartElement(QStringLiteral("translation"));
            // An empty translation is marked unfinished, which is how TS flags a message that
            // still needs translating.
            if (message.translation.isEmpty())
                xml.writeAttribute(QStringLiteral("type"), QStringLiteral("unfinished"));
            xml.writeCharacters(message.translation);
            xml.writeEndElement();
            xml.writeEndElement();
        }
        xml.writeEndElement();
    }
    xml.writeEndDocument();
    // commit is not called when the writer reports an error; either failure throws, and only a
    // successful commit puts the new file in place.
    if (xml.hasError() || !file.commit())
        throw std::runtime_error(QStringLiteral("cannot write %1: %2").arg(path, file.errorString()).toStdString());
}
