import { useState } from 'react';
import { t } from '../i18n';
import { ModalDialog } from '../shell';
import { store } from '../store';
import { describeFrequency } from '../model';
import { draftFromPreset, emptyDraft, habitFields, type HabitDraft } from './habitDraft';
import { HabitForm } from './HabitForm';
import { goalText } from './habitsPage';
import { HABIT_LIBRARY } from './library';

export interface NewHabitDialogProps {
  readonly open: boolean;
  readonly currentMonth: number;
  readonly onClose: () => void;
  readonly onCreated: (id: string) => void;
}

/** The library of presets first; a preset or "Custom habit" opens the form. */
export function NewHabitDialog({ open, currentMonth, onClose, onCreated }: NewHabitDialogProps) {
  const [draft, setDraft] = useState<HabitDraft | null>(null);
  const close = () => {
    setDraft(null);
    onClose();
  };
  const create = () => {
    if (!draft || !draft.name.trim()) return;
    const habit = store.getState().addHabit(habitFields(draft));
    if (habit) onCreated(habit.id);
    close();
  };

  return (
    <ModalDialog open={open} title={t('habits.newHabit')} width={560} onClose={close} staysOpen={draft !== null}>
      {draft === null ? (
        <div className="habit-library">
          {HABIT_LIBRARY.map((group) => (
            <section key={group.title} className="habit-library__group" aria-label={t(group.title)}>
              <h3 className="habit-library__title">{t(group.title)}</h3>
              <div className="habit-library__presets">
                {group.presets.map((preset) => {
                  const goal = goalText({ goal: preset.goal, unit: preset.unit ? t(preset.unit) : null });
                  return (
                    <button key={preset.name} type="button" className="habit-library__preset" onClick={() => setDraft(draftFromPreset(preset))}>
                      <span className="habit-library__icon" aria-hidden>
                        {preset.icon}
                      </span>
                      <span className="habit-library__text">
                        <span className="habit-library__name">{t(preset.name)}</span>
                        <span className="habit-library__rhythm small">{[describeFrequency(preset.frequency), goal].filter(Boolean).join(' · ')}</span>
                      </span>
                    </button>
                  );
                })}
              </div>
            </section>
          ))}
          <div className="habit-dialog__buttons">
            <button type="button" className="btn" onClick={() => setDraft(emptyDraft())}>
              {t('habits.customHabit')}
            </button>
          </div>
        </div>
      ) : (
        <form
          onSubmit={(event) => {
            event.preventDefault();
            create();
          }}
        >
          <HabitForm draft={draft} onChange={setDraft} currentMonth={currentMonth} />
          <div className="habit-dialog__buttons">
            <button type="button" className="btn" onClick={close}>
              {t('common.cancel')}
            </button>
            <button type="submit" className="btn btn--primary" disabled={!draft.name.trim()}>
              {t('habits.createHabit')}
            </button>
          </div>
        </form>
      )}
    </ModalDialog>
  );
}
