import { act, useState } from 'react';
import { beforeAll, describe, expect, it } from 'vitest';
import { store, whenHydrated } from '../store';
import { HabitDetail } from './HabitDetail';
import { indexHabitLogs } from '../model';
import { Stepper } from './Stepper';
import { clearKeys, leaveField, typeKeys } from '../../tests/kit/keys';
import { host, root, useReactHost } from '../../tests/kit/reactHost';

useReactHost();

beforeAll(async () => {
  await whenHydrated();
});

/** A stepper holding its number, as the timer settings and the habit form do; it notes every number passed on. */
function Held({ start, min, max, step, seen }: { start: number; min: number; max: number; step: number; seen: number[] }) {
  const [value, setValue] = useState(start);
  return (
    <Stepper
      label="Focus"
      value={value}
      min={min}
      max={max}
      step={step}
      onChange={(n) => {
        seen.push(n);
        setValue(n);
      }}
    />
  );
}

const field = () => host.querySelector<HTMLInputElement>('input[aria-label="Focus"]')!;

describe('a stepper keeps what is typed', () => {
  it.each<[string, [number, number, number, number], string, number, number[]]>([
    // what, [start, min, max, step], typed, kept, passed on while typing
    ['45 typed over 25, where 5 is the least', [25, 5, 120, 5], '45', 45, [45]],
    ['120 typed over 25, past the halfway 12', [25, 5, 120, 5], '120', 120, [120]],
    ['a number off the steps, left, goes down to a step', [25, 5, 120, 5], '47', 45, [45]],
    ['a number past the top, left, is the top', [25, 5, 120, 5], '500', 120, [5, 50, 120]],
    ['a goal of 2.6 is 2', [1, 1, 999, 1], '2.6', 2, [2]],
    ['a goal of 0 is the least, 1', [5, 1, 999, 1], '0', 1, [1]],
  ])('%s', async (_, [start, min, max, step], typed, kept, passed) => {
    const seen: number[] = [];
    await act(async () => root.render(<Held start={start} min={min} max={max} step={step} seen={seen} />));
    await typeKeys(field(), typed, { over: true });
    await leaveField(field());
    expect(field().value).toBe(String(kept));
    expect(seen).toEqual(passed);
  });

  it('a field emptied and left shows its number again and passes nothing on', async () => {
    const seen: number[] = [];
    await act(async () => root.render(<Held start={25} min={5} max={120} step={5} seen={seen} />));
    await clearKeys(field());
    await leaveField(field());
    expect(field().value).toBe('25');
    expect(seen).toEqual([]);
  });
});

describe('the habit editor', () => {
  function renderDetail(id: string) {
    const habit = store.getState().habits.get(id)!;
    const index = indexHabitLogs(store.getState().habitLogs.values());
    return act(async () => root.render(<HabitDetail habit={habit} index={index} now={Date.now()} today="2026-03-10" away={[]} skipsPause={false} onClose={() => {}} />));
  }

  it('writes only what was changed, so a rename synced meanwhile stays', async () => {
    const habit = store.getState().addHabit({ name: 'Read', goal: 2, months: [6, 7] })!;
    await renderDetail(habit.id);
    // Another device renames it while the editor is open.
    store.getState().updateHabit(habit.id, { name: 'Read fiction' });
    await typeKeys(host.querySelector<HTMLInputElement>('input[aria-label="Daily goal"]')!, '5', { over: true });
    expect(store.getState().habits.get(habit.id)).toMatchObject({ name: 'Read fiction', goal: 5, months: [6, 7] });
  });

  it('a change held back while the name is blank is written with the name', async () => {
    const habit = store.getState().addHabit({ name: 'Walk', months: [3] })!;
    await renderDetail(habit.id);
    const name = [...host.querySelectorAll<HTMLInputElement>('input')].find((i) => i.value === 'Walk')!;
    await clearKeys(name);
    await act(async () => host.querySelector<HTMLInputElement>('input[type="checkbox"]')!.click());
    await typeKeys(name, 'Stroll');
    const stored = store.getState().habits.get(habit.id)!;
    expect(stored.name).toBe('Stroll');
    expect('months' in stored).toBe(false);
  });
});
