import { act, useState } from 'react';
import { describe, expect, it } from 'vitest';
import type { Recurrence } from '../../model';
import { RepeatEditor } from './RepeatEditor';
import { typeKeys } from '../../../tests/kit/keys';
import { host, root, useReactHost } from '../../../tests/kit/reactHost';

useReactHost();

const START = '2027-01-10';

/** The editor holding its rule as the detail does through the store; `rules` gets every rule written. */
function Held({ initial, rules }: { initial: Recurrence; rules: Recurrence[] }) {
  const [rule, setRule] = useState<Recurrence | null>(initial);
  return (
    <RepeatEditor
      value={rule}
      start={START}
      onChange={(next) => {
        if (next) rules.push(next);
        setRule(next);
      }}
    />
  );
}

/** The control a row's visible label names. */
function labelled<T extends HTMLElement>(text: string): T | null {
  const label = [...host.querySelectorAll('label')].find((l) => l.textContent === text);
  return label ? (document.getElementById(label.htmlFor) as T | null) : (host.querySelector<T>(`[aria-label="${text}"]`) ?? null);
}

async function choose(select: HTMLSelectElement, value: string): Promise<void> {
  await act(async () => {
    Object.getOwnPropertyDescriptor(HTMLSelectElement.prototype, 'value')!.set!.call(select, value);
    select.dispatchEvent(new Event('change', { bubbles: true }));
  });
}

describe('the repeat editor keeps what is typed', () => {
  it('typing 12 over "every 3 days" gives every 12 days and keeps the row', async () => {
    const rules: Recurrence[] = [];
    await act(async () => root.render(<Held initial={{ freq: 'daily', interval: 3 }} rules={rules} />));
    await typeKeys(labelled<HTMLInputElement>('Repeat every')!, '12', { over: true });
    expect(rules.at(-1)).toEqual({ freq: 'daily', interval: 12 });
    expect(labelled<HTMLInputElement>('Repeat every')!.value).toBe('12');
    expect(labelled<HTMLSelectElement>('Repeat')!.value).toBe('custom');
  });

  it('switching the end from a date to a number of times keeps the date and counts up to it', async () => {
    const rules: Recurrence[] = [];
    const rule: Recurrence = { freq: 'daily', interval: 2, until: '2027-01-18' };
    await act(async () => root.render(<Held initial={rule} rules={rules} />));
    await choose(labelled<HTMLSelectElement>('Ends')!, 'count');
    expect(rules.every((r) => r.until === '2027-01-18')).toBe(true);
    // 10, 12, 14, 16 and 18 January.
    expect(labelled<HTMLInputElement>('Times')!.value).toBe('5');
    await typeKeys(labelled<HTMLInputElement>('Times')!, '12', { over: true });
    expect(rules.at(-1)).toEqual({ ...rule, until: '2027-02-01' });
  });
});
