// SPDX-License-Identifier: GPL-3.0-or-later
#include "image_history.h"

#include "edit_guards.h"

#include "core/globals.h"

#include <QUndoCommand>
#include <QUndoStack>

// One step: the whole image before and after it, with the model in force at each end.
class Image_Step : public QUndoCommand
{
public:
    Image_Step(Image_History *history, const Image_Data &before, const Image_Data &after, const QString &name,
               int model_before, int model_after)
        : QUndoCommand(name)
        , History(history)
        , Before(before)
        , After(after)
        , Model_Before(model_before)
        , Model_After(model_after)
    {
    }

    void undo() override { History->Restore(Before, Model_Before); }

    void redo() override
    {
        // The first redo is the push: the image already is the step's result.
        if (Pushed)
            History->Restore(After, Model_After);
        Pushed = true;
    }

private:
    Image_History *History;
    Image_Data Before;
    Image_Data After;
    int Model_Before;
    int Model_After;
    bool Pushed = false;
};

Image_History::Image_History(QObject *parent)
    : QObject(parent)
    , Steps(new QUndoStack(this))
{
    Steps->setUndoLimit(Step_Limit);
    connect(Image_Notifier(), &Image_Signals::stepTaken, this, &Image_History::Step_Taken);
    connect(Image_Notifier(), &Image_Signals::imageStored, this, &Image_History::Stored);
    Reset();
}

void Image_History::Undo()
{
    Commit_Pending_Edits();
    Steps->undo();
}

void Image_History::Redo()
{
    Commit_Pending_Edits();
    Steps->redo();
}

void Image_History::Reset()
{
    Steps->clear();
    Snapshot = Current_Image();
    Snapshot_Model = Model_Index;
    Clean = Snapshot;
    Update_Modified();
}

void Image_History::Step_Taken(const QString &step)
{
    // An unnamed change (an undo putting its image back, or a box storing at each key) records
    // nothing of its own; what it changed goes with the next named step, which the box announces
    // when it is left: typing is one step.
    if (!Restoring && !step.isEmpty()) {
        const Image_Data now = Current_Image();
        if (now != Snapshot) {
            const Image_Data before = Snapshot;
            const int model_before = Snapshot_Model;
            Snapshot = now;
            Snapshot_Model = Model_Index;
            Steps->push(new Image_Step(this, before, now, step, model_before, Model_Index));
        }
    }
    Update_Modified();
}

void Image_History::Stored()
{
    Clean = Current_Image();
    Update_Modified();
}

void Image_History::Restore(const Image_Data &image, int model)
{
    // The model comes back with its band. The image's range block has the last word (it selects the
    // model it fits); one that fits no model keeps the model of that moment rather than today's.
    Model_Index = Integer(model);
    Restoring = true;
    Replace_Image(image);
    Restoring = false;
    // A window that reloads may write back what it shows; the history goes on from what is there.
    Snapshot = Current_Image();
    Snapshot_Model = Model_Index;
    Update_Modified();
}

void Image_History::Update_Modified()
{
    const bool modified = Current_Image() != Clean;
    if (modified == Is_Modified)
        return;
    Is_Modified = modified;
    emit modifiedChanged(modified);
}
