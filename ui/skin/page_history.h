// A page's undo history: each step is the page's model before and after one user change, kept
// on a QUndoStack. The page says when a change may have happened (Checkpoint); a step is made
// only when the model really differs from the last one recorded, so callers need not know
// whether their action changed anything.
#pragma once

#include <QString>
#include <QUndoCommand>
#include <QUndoStack>

#include <functional>
#include <tuple>
#include <utility>
#include <vector>

namespace zx {

// What the page base needs of a history, whatever its snapshots.
class UndoSteps {
public:
    virtual ~UndoSteps() = default;
    // False when there was nothing to undo or redo.
    virtual bool Undo() = 0;
    virtual bool Redo() = 0;
    virtual const QUndoStack& Stack() const = 0;
};

template <typename Snapshot>
class PageHistory : public UndoSteps {
public:
    // `take` reads the model; `restore(from, to)` puts snapshot `to` back and shows it, `from`
    // being the one recorded last (the model may have moved on from it in ways that make no step).
    using Restore = std::function<void(const Snapshot& from, const Snapshot& to)>;
    PageHistory(std::function<Snapshot()> take, Restore restore)
        : take_(std::move(take)), restore_(std::move(restore)) {}

    // A load from the receiver: what came before is no longer the user's to undo.
    void Reset() { Reset(take_()); }
    // The same, when the load is not over yet: `loaded` is the model as the load will leave it.
    void Reset(Snapshot loaded) {
        stack_.clear();
        recorded_ = std::move(loaded);
    }

    // A load that kept the user's edits: every step is carried over onto the loaded settings by
    // `onto`, so that undo walks back the edits that survived, one by one, down to what was
    // loaded. Steps that come to change nothing go, and so does what was undone: the load is the
    // new present. Undo never touches what the receiver is known to hold, only the page's model.
    void Rebase(const std::function<Snapshot(const Snapshot&)>& onto) {
        std::vector<std::tuple<QString, Snapshot, Snapshot>> steps;
        for (int i = 0; i < stack_.index(); ++i) {
            const auto* step = static_cast<const Step*>(stack_.command(i));
            steps.emplace_back(step->text(), onto(step->Before()), onto(step->After()));
        }
        stack_.clear();
        for (auto& [text, before, after] : steps) {
            if (before == after) continue;
            recorded_ = before;
            stack_.push(new Step(*this, text, std::move(before), std::move(after)));
        }
        recorded_ = take_();
    }

    void Checkpoint(const QString& text) {
        Snapshot now = take_();
        if (now == recorded_) return;
        stack_.push(new Step(*this, text, recorded_, now));
    }

    bool Undo() override {
        if (!stack_.canUndo()) return false;
        stack_.undo();
        return true;
    }
    bool Redo() override {
        if (!stack_.canRedo()) return false;
        stack_.redo();
        return true;
    }

    const QUndoStack& Stack() const override { return stack_; }

private:
    class Step : public QUndoCommand {
    public:
        Step(PageHistory& history, const QString& text, Snapshot before, Snapshot after)
            : QUndoCommand(text), history_(history), before_(std::move(before)), after_(std::move(after)) {}
        void undo() override { history_.Apply(before_); }
        const Snapshot& Before() const { return before_; }
        const Snapshot& After() const { return after_; }
        void redo() override {
            // The push: the change has already been made by the user.
            if (pushed_) history_.Apply(after_);
            else history_.recorded_ = after_;
            pushed_ = true;
        }

    private:
        PageHistory& history_;
        Snapshot before_;
        Snapshot after_;
        bool pushed_ = false;
    };

    void Apply(const Snapshot& snapshot) {
        const Snapshot from = std::exchange(recorded_, snapshot);
        restore_(from, snapshot);
    }

    std::function<Snapshot()> take_;
    Restore restore_;
    Snapshot recorded_{};
    QUndoStack stack_;
};

}  // namespace zx
