// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The steps taken on the memory image, for undo and redo, and whether the image holds unsaved
// changes.
//
// Every change announces itself with a step name (stepTaken of the image notifier). The history
// keeps the image as it was after the last recorded step; a named step that leaves the image as it
// was records nothing, one that changed it records the whole image before and after (4 KiB each,
// cheap enough for a long history). Undo and redo put an image back whole through Replace_Image(),
// so the band limits, the status bar and every open window follow it; the model in force goes with
// each image, so undo and redo bring back the model with its band.
#include "core/image.h"

#include <QObject>

class QUndoStack;

class Image_History : public QObject
{
    Q_OBJECT

public:
    static constexpr int Step_Limit = 200;

    explicit Image_History(QObject *parent = nullptr);

    QUndoStack *Stack() const { return Steps; }

    // Undo or redo one step. What is being typed in a window is committed first, so it becomes a
    // step of its own rather than being lost.
    void Undo();
    void Redo();

    // Forgets every step; the current image is where the history starts and counts as saved.
    void Reset();

    // The image differs from what was last opened, saved, read or written.
    bool Modified() const { return Is_Modified; }

signals:
    void modifiedChanged(bool modified);

private:
    friend class Image_Step;
    void Step_Taken(const QString &step);
    void Stored();
    void Restore(const Image_Data &image, int model);
    void Update_Modified();

    QUndoStack *Steps = nullptr;
    Image_Data Snapshot{};   // the image after the last recorded step, undo or redo
    int Snapshot_Model = 0;  // the model in force with it
    Image_Data Clean{};      // the image as last opened, saved, read or written
    bool Restoring = false;
    bool Is_Modified = false;
};
