// Puzzles read from pictures: a PNG or JPEG opened from a file (a scan, a phone photo) and
// a picture on the clipboard (a screenshot) go on the board as a new puzzle; the cells
// read with little confidence are framed, and the check runs at once, so that a misread
// given is the typo it proposes to mend.
#include "CalculationGuard.h"
#include "DialogService.h"
#include "DocumentFiles.h"
#include "PictureReader.h"
#include "frmResolver.h"

#include <QAction>
#include <QBuffer>
#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QMenu>
#include <QMimeData>

namespace {
const std::string CrLf = MsgBox::CrLf;
const QString PictureTitle = QStringLiteral("Rätsel aus Bild lesen");
const QString PictureFiles = QStringLiteral("Bilder (*.png *.jpg *.jpeg);;Alle Dateien (*)");
// Below this the nearest digit was not much nearer than the next one: the cell is framed.
constexpr float LowConfidence = 0.3f;
}

void frmResolver::BuildPictureMenu()
{
    mnuReadPicture = new QAction(QStringLiteral("Rätsel aus B&ild lesen ..."), this);
    mnuReadPicture->setObjectName(QStringLiteral("mnuReadPicture"));
    mnuReadPicture->setShortcut(Qt::CTRL | Qt::SHIFT | Qt::Key_O);
    mnuSpiel->insertAction(mnuSavePuzzle, mnuReadPicture);
    connect(mnuReadPicture, &QAction::triggered, this, &frmResolver::mnuReadPicture_Click);
}

void frmResolver::mnuReadPicture_Click()
{
    if (RefusedWhileCalculating(state, dialogs))
        return;
    const QString path = dialogs.OpenFileName(
        module.TranslateText(PictureTitle), DocumentsFolder(), module.TranslateText(PictureFiles));
    if (path.isEmpty())
        return;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        dialogs.ShowMessage("Die Datei konnte nicht gelesen werden:" + CrLf + NativePath(path), MsgBox::OkExclamation,
            PictureTitle.toStdString());
        return;
    }
    const std::string refusal
        = module.TranslateText(QStringLiteral("Im Bild wurde kein Rätsel gefunden:")).toStdString() + CrLf
        + NativePath(path);
    PuzzleFromPicture(file.readAll(), refusal);
}

bool frmResolver::PastePicture()
{
    const QClipboard* clipboard = QGuiApplication::clipboard();
    const QMimeData* data = clipboard->mimeData();
    if (!data || !data->hasImage() || !clipboard->text().trimmed().isEmpty())
        return false;
    if (RefusedWhileCalculating(state, dialogs))
        return true;
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    qvariant_cast<QImage>(data->imageData()).save(&buffer, "PNG");
    PuzzleFromPicture(png,
        module.TranslateText(QStringLiteral("Im Bild in der Zwischenablage wurde kein Rätsel gefunden:"))
            .toStdString());
    return true;
}

void frmResolver::PuzzleFromPicture(const QByteArray& bytes, const std::string& refusal)
{
    const PictureReading reading
        = ReadPicture({ reinterpret_cast<const uint8_t*>(bytes.constData()), size_t(bytes.size()) });
    if (!reading) {
        const QString reason = module.TranslateText(QString::fromStdString(reading.error->Reason()));
        dialogs.ShowMessage(refusal + CrLf + reason.toStdString(), MsgBox::OkExclamation,
            module.TranslateText(PictureTitle).toStdString());
        return;
    }
    if (!NewPuzzle(reading.digits))
        return;
    std::vector<int> unsure;
    for (int position = 0; position < 81; ++position)
        if (reading.digits[position] && reading.colConfidence[position] < LowConfidence)
            unsure.push_back(CellIndex(position));
    FrameCells(unsure);
    mnuCheckPuzzle_Click();
}
