// Notes attached to cells, and the seven pens with their captions.
#include "frmResolver.h"

#include "clsBoard.h"

void frmResolver::DeleteNotes()
{
    for (int index = 11; index <= 99; ++index)
        if (clsFieldBox* cell = board->txtField(index)) {
            cell->SetTag(QString());
            cell->setToolTip(QString());
        }
}
