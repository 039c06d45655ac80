import { t } from '../../i18n';
import { WEEKDAY_SHORT, describeRecurrence, monthRepeatChoiceKey, monthRepeatChoices, type Recurrence, type RecurrenceFreq } from '../../model';
import {
  CUSTOM_UNITS,
  REPEAT_INTERVAL_MAX,
  REPEAT_PRESETS,
  applyRepeatChoice,
  clampInterval,
  repeatChoiceOf,
  repeatEndOf,
  timesOf,
  toggleWeekday,
  withEnd,
  withUnit,
  type RepeatChoice,
  type RepeatEnd,
} from './repeatRules';
import { useState } from 'react';
import { DateField, Field, NumberInput } from '../../ui';

export interface RepeatEditorProps {
  readonly value: Recurrence | null;
  readonly onChange: (rule: Recurrence | null) => void;
  /** The due or deadline day, else today: where the rule starts. */
  readonly start: string;
  readonly disabled?: boolean;
}

const WEEK_COUNTS = [1, 2, 3, 4];

/** The repeat of a task: a preset, chosen weekdays or a custom "every N", and how it ends. */
export function RepeatEditor({ value, onChange, start, disabled = false }: RepeatEditorProps) {
  // Once shown, the custom row stays while the number is typed: on the way from "every 3 days" to
  // "every 12 days" the rule is "every 1 day", which the menu would otherwise read as Daily.
  const [customOpen, setCustomOpen] = useState(() => repeatChoiceOf(value) === 'custom');
  const [endMode, setEndMode] = useState<RepeatEnd | null>(null);
  const choice = repeatChoiceOf(value);
  const showCustom = value !== null && value.freq !== 'weekdays' && choice !== 'custom-weekly' && (customOpen || choice === 'custom');
  const monthChoices = value ? monthRepeatChoices(value, start) : [];
  const end = value ? repeatEndOf(value, endMode) : 'never';

  const choose = (next: RepeatChoice) => {
    setCustomOpen(next === 'custom');
    onChange(applyRepeatChoice(next, value, start));
  };

  return (
    <fieldset className="repeat-editor" disabled={disabled}>
      <Field
        label={t('detail.repeat')}
        control={
          <select value={showCustom ? 'custom' : choice} onChange={(e) => choose(e.target.value as RepeatChoice)}>
            {REPEAT_PRESETS.map((p) => (
              <option key={p.id} value={p.id}>
                {t(`detail.repeatPreset.${p.id}`)}
              </option>
            ))}
            <option value="custom-weekly">{t('detail.repeatPreset.customWeekly')}</option>
            <option value="custom">{choice === 'custom' && value ? describeRecurrence({ ...value, until: null }) : t('detail.repeatPreset.custom')}</option>
          </select>
        }
      />
      {value && showCustom && (
        <Field
          label={t('detail.repeatEvery')}
          control={
            <NumberInput
              min={1}
              max={REPEAT_INTERVAL_MAX}
              value={value.interval}
              onChange={(n) => {
                setCustomOpen(true);
                onChange({ ...value, interval: clampInterval(n) });
              }}
            />
          }
        >
          <select aria-label={t('detail.repeatUnit')} value={value.freq} onChange={(e) => onChange(withUnit(value, e.target.value as RecurrenceFreq))}>
            {CUSTOM_UNITS.map((unit) => (
              <option key={unit} value={unit}>
                {t(`detail.repeatUnit.${unit}`)}
              </option>
            ))}
          </select>
        </Field>
      )}
      {value && choice === 'custom-weekly' && (
        <div className="field-row">
          <div className="weekday-toggles" role="group" aria-label={t('detail.repeatDays')}>
            {Array.from({ length: 7 }, (_, wd) => (
              <button key={wd} type="button" className="chip" aria-pressed={value.byWeekday?.includes(wd) ?? false} onClick={() => onChange(toggleWeekday(value, wd))}>
                {WEEKDAY_SHORT[wd]}
              </button>
            ))}
          </div>
          <select aria-label={t('detail.repeatWeeks')} value={Math.min(4, value.interval)} onChange={(e) => onChange({ ...value, interval: Number(e.target.value) })}>
            {WEEK_COUNTS.map((n) => (
              <option key={n} value={n}>
                {t('detail.everyWeeks', { count: n })}
              </option>
            ))}
          </select>
        </div>
      )}
      {value && monthChoices.length > 1 && (
        <Field
          label={t('detail.whichDay')}
          control={
            <select value={monthRepeatChoiceKey(value)} onChange={(e) => onChange({ ...monthChoices.find((c) => c.key === e.target.value)!.rule, until: value.until ?? null })}>
              {monthChoices.map((c) => (
                <option key={c.key} value={c.key}>
                  {c.label}
                </option>
              ))}
            </select>
          }
        />
      )}
      {value && (
        <Field
          label={t('detail.repeatEnds')}
          control={
            <select
              value={end}
              onChange={(e) => {
                const next = e.target.value as RepeatEnd;
                setEndMode(next);
                onChange(withEnd(value, start, next));
              }}
            >
              <option value="never">{t('detail.endsNever')}</option>
              <option value="date">{t('detail.endsOnDate')}</option>
              <option value="count">{t('detail.endsAfter')}</option>
            </select>
          }
        >
          {end === 'date' && value.until && <DateField aria-label={t('detail.endDate')} min={start} value={value.until} onChange={(until) => until && onChange({ ...value, until })} />}
          {end === 'count' && <NumberInput aria-label={t('detail.endTimes')} min={1} max={999} value={timesOf(value, start)} onChange={(n) => onChange(withEnd(value, start, 'count', n))} />}
        </Field>
      )}
    </fieldset>
  );
}
