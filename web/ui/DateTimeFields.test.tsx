import { act } from 'react';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { applyDisplayPreferences, resetDisplayPreferences } from '../model';
import { host, root, useReactHost } from '../../tests/kit/reactHost';
import { DateField, TimeField } from './DateTimeFields';

useReactHost();

beforeEach(() => applyDisplayPreferences({ dateOrder: 'dmy', clock: '24' }));
afterEach(() => resetDisplayPreferences());

const input = () => host.querySelector('input')!;

/** Types into the field as a person does, then leaves it with a blur or ends with a key. */
function typeAndLeave(text: string, leave: 'blur' | 'Enter' | 'Escape'): void {
  act(() => input().focus());
  act(() => {
    Object.getOwnPropertyDescriptor(HTMLInputElement.prototype, 'value')!.set!.call(input(), text);
    input().dispatchEvent(new Event('input', { bubbles: true }));
  });
  act(() => (leave === 'blur' ? input().blur() : input().dispatchEvent(new KeyboardEvent('keydown', { key: leave, bubbles: true }))));
}

describe('date and time fields', () => {
  it('show an empty field empty and a value in the order in force, and follow a change of order', () => {
    act(() => root.render(<DateField aria-label="Day" value="" onChange={() => undefined} />));
    expect(input().value).toBe('');
    expect(input().placeholder).toBe('');
    act(() => root.render(<DateField aria-label="Day" value="2027-01-03" onChange={() => undefined} />));
    expect(input().value).toBe('03/01/2027');
    applyDisplayPreferences({ dateOrder: 'mdy', clock: '12' });
    act(() => root.render(<TimeField aria-label="Time" value="21:30" onChange={() => undefined} />));
    expect(input().value).toBe('9:30 PM');
  });

  it.each<['blur' | 'Enter' | 'Escape', string, string | null]>([
    ['blur', '4/1/2027', '2027-01-04'],
    ['Enter', '4.1.27', '2027-01-04'],
    ['blur', '', ''],
    ['blur', '31/2/2027', null],
    ['blur', '1/1/2020', null],
    ['Escape', '4/1/2027', null],
  ])('a day typed and left by %s as "%s" gives %s', (leave, text, expected) => {
    const onChange = vi.fn();
    act(() => root.render(<DateField aria-label="Day" value="2027-01-03" min="2026-12-01" onChange={onChange} />));
    typeAndLeave(text, leave);
    expect(onChange.mock.calls).toEqual(expected === null ? [] : [[expected]]);
    // A refused text gives the field back what it held.
    if (expected === null) expect(input().value).toBe('03/01/2027');
  });

  it('a time typed is taken when the field is left, in either clock', () => {
    const onChange = vi.fn();
    act(() => root.render(<TimeField aria-label="Time" value="" onChange={onChange} />));
    typeAndLeave('930', 'blur');
    typeAndLeave('9:45 pm', 'Enter');
    typeAndLeave('soon', 'blur');
    expect(onChange.mock.calls).toEqual([['09:30'], ['21:45']]);
  });
});
