import { useId } from 'react';
import { t } from '../i18n';
import { LIST_COLORS, MONTH_SHORT, WEEKDAY_SHORT, type HabitRhythm } from '../model';
import { EmojiPicker, TimeField } from '../ui';
import { NAME_MAX, UNIT_MAX, toggled, type HabitDraft } from './habitDraft';
import { HABIT_ICONS } from './library';
import { Stepper } from './Stepper';

type RhythmType = HabitRhythm['type'];
const RHYTHMS: readonly [RhythmType, string][] = [
  ['daily', 'habits.rhythmDaily'],
  ['weekdays', 'habits.rhythmWeekdays'],
  ['per_week', 'habits.rhythmPerWeek'],
  ['per_month', 'habits.rhythmPerMonth'],
  ['month_days', 'habits.rhythmMonthDays'],
];

/** Each rhythm's starting values when the user switches to it. */
const RHYTHM_START: Readonly<Record<RhythmType, HabitRhythm>> = {
  daily: { type: 'daily' },
  weekdays: { type: 'weekdays', days: [1, 2, 3, 4, 5] },
  per_week: { type: 'per_week', times: 3 },
  per_month: { type: 'per_month', times: 1 },
  month_days: { type: 'month_days', days: [1] },
};

const MONDAY_FIRST = [1, 2, 3, 4, 5, 6, 0];
const MONTH_DAYS = [...Array.from({ length: 31 }, (_, i) => i + 1), -1];

function Chips({
  label,
  values,
  chosen,
  name,
  onChange,
}: {
  readonly label: string;
  readonly values: readonly number[];
  readonly chosen: readonly number[];
  readonly name: (v: number) => string;
  readonly onChange: (values: number[]) => void;
}) {
  return (
    <div className="habit-form__chips" role="group" aria-label={label}>
      {values.map((v) => (
        <button key={v} type="button" className="habit-chip" aria-pressed={chosen.includes(v)} onClick={() => onChange(toggled(chosen, v))}>
          {name(v)}
        </button>
      ))}
    </div>
  );
}

export interface HabitFormProps {
  readonly draft: HabitDraft;
  readonly onChange: (draft: HabitDraft) => void;
  /** The month that "Only in some months" starts with. */
  readonly currentMonth: number;
}

/** The fields of a habit: name, icon, colour, rhythm, daily goal, season and reminder time. */
export function HabitForm({ draft, onChange, currentMonth }: HabitFormProps) {
  const id = useId();
  const set = (patch: Partial<HabitDraft>) => onChange({ ...draft, ...patch });
  const f = draft.frequency;

  return (
    <div className="habit-form">
      <div className="habit-form__top">
        <EmojiPicker label={t('habits.icon')} value={draft.icon} options={HABIT_ICONS} onChange={(icon) => set({ icon })} />
        <label className="habit-form__name">
          <span className="field-row__label">{t('habits.name')}</span>
          <input className="field" value={draft.name} maxLength={NAME_MAX} onChange={(e) => set({ name: e.target.value })} />
        </label>
      </div>

      <div className="field-row field-row--stacked">
        <span className="field-row__label" id={`${id}-colour`}>
          {t('habits.color')}
        </span>
        <div className="habit-form__swatches" role="group" aria-labelledby={`${id}-colour`}>
          {LIST_COLORS.map((color) => (
            <button key={color} type="button" className="habit-swatch" style={{ background: color }} aria-label={color} aria-pressed={draft.color === color} onClick={() => set({ color })} />
          ))}
        </div>
      </div>

      <label className="field-row field-row--stacked">
        <span className="field-row__label">{t('habits.rhythm')}</span>
        <select className="field" value={f.type} onChange={(e) => set({ frequency: RHYTHM_START[e.target.value as RhythmType] })}>
          {RHYTHMS.map(([type, key]) => (
            <option key={type} value={type}>
              {t(key)}
            </option>
          ))}
        </select>
      </label>
      {f.type === 'weekdays' && (
        <Chips label={t('habits.rhythmWeekdays')} values={MONDAY_FIRST} chosen={f.days} name={(d) => WEEKDAY_SHORT[d] ?? ''} onChange={(days) => set({ frequency: { type: 'weekdays', days } })} />
      )}
      {f.type === 'per_week' && <Stepper label={t('habits.rhythmPerWeek')} value={f.times} min={1} max={7} onChange={(times) => set({ frequency: { type: 'per_week', times } })} />}
      {f.type === 'per_month' && <Stepper label={t('habits.rhythmPerMonth')} value={f.times} min={1} max={28} onChange={(times) => set({ frequency: { type: 'per_month', times } })} />}
      {f.type === 'month_days' && (
        <Chips
          label={t('habits.rhythmMonthDays')}
          values={MONTH_DAYS}
          chosen={f.days}
          name={(d) => (d === -1 ? t('habits.last') : String(d))}
          onChange={(days) => set({ frequency: { type: 'month_days', days } })}
        />
      )}

      <div className="field-row field-row--stacked">
        <span className="field-row__label">{t('habits.dailyGoal')}</span>
        <Stepper label={t('habits.dailyGoal')} value={draft.goal} min={1} max={999} onChange={(goal) => set({ goal })} />
        {draft.goal > 1 && (
          <input
            className="field habit-form__unit"
            aria-label={t('habits.unit')}
            placeholder={t('habits.unit')}
            value={draft.unit}
            maxLength={UNIT_MAX}
            onChange={(e) => set({ unit: e.target.value })}
          />
        )}
      </div>

      <label className="habit-form__check">
        <input type="checkbox" checked={draft.months !== null} onChange={(e) => set({ months: e.target.checked ? [currentMonth] : null })} />
        {t('habits.onlySomeMonths')}
      </label>
      {draft.months !== null && (
        <Chips
          label={t('habits.onlySomeMonths')}
          values={Array.from({ length: 12 }, (_, i) => i + 1)}
          chosen={draft.months}
          name={(m) => MONTH_SHORT[m - 1] ?? ''}
          onChange={(months) => set({ months })}
        />
      )}

      <div className="field-row field-row--stacked">
        <label className="field-row__label" htmlFor={`${id}-time`}>
          {t('habits.reminderTime')}
        </label>
        <TimeField id={`${id}-time`} className="field habit-form__time" value={draft.reminderTime ?? ''} onChange={(time) => set({ reminderTime: time || null })} />
        {draft.reminderTime && (
          <button type="button" className="habit-link" onClick={() => set({ reminderTime: null })}>
            {t('habits.clear')}
          </button>
        )}
      </div>
    </div>
  );
}
