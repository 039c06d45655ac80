import { beforeEach, describe, expect, it } from 'vitest';
import { addDays, dueInstant, localizeDue, sessionLocal, taskRowFrom, timeOfMinutes, type Due, type PlannedSession, type Task } from '../../model';
import { uiStore } from '../../shell';
import { store } from '../../store';
import { applySchedulePlan } from './scheduleActions';
import { planScheduleDrop, readScheduleTarget, sessionDragId } from './scheduleDrop';
import { eventSpanOn } from './scheduleRules';

const SESSION: PlannedSession = { id: 's1', date: '2026-03-28', time: '09:00', minutes: 60 };

function task(id: string, due: Due | null, extra: Partial<Task> = {}): Task {
  const row = taskRowFrom({ id, title: id, due, reminders: due?.time ? [0, 15] : [] }, { now: 0, defaultReminders: [], sortOrder: 0, tags: [] });
  return { ...row, sessions: [SESSION], ...extra };
}

// The last Sunday of March is a clock change in Berlin; the Saturday before it is an ordinary day.
const TASKS = new Map<string, Task>([
  ['timed', task('timed000timed0', { date: '2026-03-28', time: '10:00', tz: 'Europe/Berlin' })],
  ['allday', task('allday00allday', { date: '2026-03-28', time: null })],
  ['undated', task('undated0undate', null)],
  ['listed', task('listed00listed', null, { listId: 'work' })],
]);
const byId = new Map([...TASKS.values()].map((t) => [t.id, t]));
const idOf = (name: string) => TASKS.get(name)!.id;

describe('what a drop on the calendar page does', () => {
  type Row = [item: string, target: string, minutes: number | undefined, copy: boolean, plan: object];
  it.each<Row>([
    // a timed task
    ['timed', '2026-03-29', undefined, false, { kind: 'schedule', due: { date: '2026-03-29', time: '10:00', tz: 'Europe/Berlin' }, clearReminders: false }],
    ['timed', 'allday:2026-03-28', undefined, false, { kind: 'schedule', due: { date: '2026-03-28', time: null }, clearReminders: true }],
    ['timed', 'none', undefined, false, { kind: 'schedule', due: null, clearReminders: true }],
    ['timed', '2026-03-28', undefined, false, { kind: 'nothing' }],
    ['timed', '2026-03-30', undefined, true, { kind: 'duplicate', due: { date: '2026-03-30', time: '10:00', tz: 'Europe/Berlin' } }],
    ['timed', 'allday:2026-03-30', undefined, true, { kind: 'duplicate', due: { date: '2026-03-30', time: null } }],
    ['timed', 'list:work', undefined, false, { kind: 'moveToList', listId: 'work' }],
    // a task for a whole day, one without a date, one on a list
    ['allday', '2026-03-28', 9 * 60, false, { kind: 'schedule', due: { date: '2026-03-28', time: '09:00' }, clearReminders: false }],
    ['allday', 'allday:2026-03-28', undefined, false, { kind: 'nothing' }],
    ['undated', '2026-04-02', undefined, false, { kind: 'schedule', due: { date: '2026-04-02', time: null }, clearReminders: true }],
    ['undated', 'none', undefined, false, { kind: 'nothing' }],
    ['undated', 'none', undefined, true, { kind: 'nothing' }],
    ['listed', 'list:work', undefined, false, { kind: 'nothing' }],
    ['listed', 'list:inbox', undefined, false, { kind: 'moveToList', listId: null }],
    // a planned session: only onto a day, with the dropped time or its own
    ['session', '2026-03-28', 14 * 60, false, { kind: 'moveSession', date: '2026-03-28', time: '14:00' }],
    ['session', '2026-03-29', undefined, true, { kind: 'moveSession', date: '2026-03-29', time: '09:00' }],
    ['session', '2026-03-28', 9 * 60, false, { kind: 'nothing' }],
    ['session', 'none', undefined, false, { kind: 'nothing' }],
    ['session', 'allday:2026-03-29', undefined, false, { kind: 'nothing' }],
    ['session', 'list:work', undefined, false, { kind: 'nothing' }],
    // what the page does not draw, and what is gone
    ['timed', 'before:x', undefined, false, { kind: 'nothing' }],
    ['gone', '2026-03-29', undefined, false, { kind: 'nothing' }],
  ])('%s onto %s (%s min, copy %s)', (name, target, minutes, copy, plan) => {
    const item = name === 'session' ? sessionDragId(idOf('timed'), 's1') : name === 'gone' ? 'gone' : idOf(name);
    const result = planScheduleDrop(item, readScheduleTarget(target, minutes), copy, (id) => byId.get(id));
    expect(result).toMatchObject(plan);
    // A task keeps no zone once it has no time.
    if ('due' in result && result.due && result.due.time === null) expect(result.due).not.toHaveProperty('tz');
  });
});

describe('a drop on an hour of this device', () => {
  // The grid shows this device's hours: a task fixed to Berlin lands at the dropped hour here and
  // keeps its zone, its day and time written as Berlin's clock shows them then.
  it.each<[string, number]>([
    ['2026-03-29', 14 * 60 + 15],
    ['2026-03-29', 2 * 60 + 30],
    ['2026-03-28', 23 * 60 + 45],
  ])('onto %s at minute %d', (day, minutes) => {
    const plan = planScheduleDrop(idOf('timed'), readScheduleTarget(day, minutes), false, (id) => byId.get(id));
    const dropped = dueInstant({ date: day, time: timeOfMinutes(minutes) });
    expect(plan).toMatchObject({ kind: 'schedule', due: { tz: 'Europe/Berlin' } });
    if (plan.kind === 'schedule') expect(dueInstant(plan.due!)).toBe(dropped);
  });

  it('onto the hour it already shows at changes nothing, for a task and for a session', () => {
    const here = localizeDue(TASKS.get('timed')!.due!);
    const minutes = Number(here.time!.slice(0, 2)) * 60 + Number(here.time!.slice(3));
    expect(planScheduleDrop(idOf('timed'), readScheduleTarget(here.date, minutes), false, (id) => byId.get(id))).toEqual({ kind: 'nothing' });
    const zoned = { ...TASKS.get('timed')!, sessions: [{ ...SESSION, tz: 'America/New_York' }] };
    const at = sessionLocal(zoned.sessions[0]!);
    const session = sessionDragId(zoned.id, 's1');
    expect(planScheduleDrop(session, readScheduleTarget(at.date, Number(at.time.slice(0, 2)) * 60 + Number(at.time.slice(3))), false, () => zoned)).toEqual({ kind: 'nothing' });
    // A day cell keeps the session's own time and moves it by whole days.
    const moved = planScheduleDrop(session, readScheduleTarget(addDays(at.date, 1)), false, () => zoned);
    expect(moved).toMatchObject({ kind: 'moveSession', date: '2026-03-29', time: '09:00' });
  });
});

describe('carrying out a drop', () => {
  beforeEach(() => uiStore.getState().dismissToast());
  const drop = (item: string, target: string, minutes?: number, copy = false) =>
    applySchedulePlan(planScheduleDrop(item, readScheduleTarget(target, minutes), copy, (id) => store.getState().tasks.get(id)));

  it('moves a timed task to another day at its time, then to the all-day row; Undo gives the whole task back', () => {
    const added = store.getState().addTask({ title: 'Dentist', due: { date: '2026-03-28', time: '10:00' }, reminders: [0, 30] })!;
    drop(added.id, '2026-03-29');
    expect(store.getState().tasks.get(added.id)).toMatchObject({ due: { date: '2026-03-29', time: '10:00' }, reminders: [0, 30] });
    expect(uiStore.getState().toast?.text).toMatch(/^Scheduled for .*29.*, /);
    const before = store.getState().tasks.get(added.id);
    drop(added.id, 'allday:2026-03-29');
    expect(store.getState().tasks.get(added.id)).toMatchObject({ due: { date: '2026-03-29', time: null }, reminders: [] });
    uiStore.getState().toast!.action!.run();
    const { updatedAt: _a, ...restored } = store.getState().tasks.get(added.id)!;
    const { updatedAt: _b, ...expected } = before!;
    expect(restored).toEqual(expected);
  });

  it('copies a task onto a day with the copy key and leaves the dragged one; Undo removes the copy, not into the bin', () => {
    const added = store.getState().addTask({ title: 'Water plants', due: { date: '2026-03-28', time: '08:00' } })!;
    drop(added.id, '2026-03-31', undefined, true);
    const copies = [...store.getState().tasks.values()].filter((t) => t.title === 'Water plants' && t.id !== added.id);
    expect(copies.map((c) => c.due)).toEqual([{ date: '2026-03-31', time: '08:00' }]);
    expect(store.getState().tasks.get(added.id)!.due).toEqual({ date: '2026-03-28', time: '08:00' });
    expect(uiStore.getState().toast?.text).toMatch(/^Duplicated to /);
    uiStore.getState().toast!.action!.run();
    const copy = store.getState().tasks.get(copies[0]!.id);
    expect(copy === undefined || (copy.deleted && !copy.binnedAt)).toBe(true);
  });

  it('moves a planned session to 14:00 and back with Undo', () => {
    const added = store.getState().addTask({ title: 'Write report', due: { date: '2026-03-28', time: null } })!;
    const session = store.getState().addSession(added.id, { date: '2026-03-28', time: '09:00', minutes: 60 });
    expect(session).toBeTruthy();
    const sessionId = store.getState().tasks.get(added.id)!.sessions![0]!.id;
    drop(sessionDragId(added.id, sessionId), '2026-03-29', 14 * 60);
    expect(store.getState().tasks.get(added.id)!.sessions![0]).toMatchObject({ date: '2026-03-29', time: '14:00', minutes: 60 });
    expect(uiStore.getState().toast?.text).toMatch(/^Session moved to /);
    uiStore.getState().toast!.action!.run();
    expect(store.getState().tasks.get(added.id)!.sessions![0]).toMatchObject({ date: '2026-03-28', time: '09:00' });
  });
});

describe('an event on the days it covers', () => {
  it('is clipped to each day and drawn at least half an hour long', () => {
    const at = (day: string, time: string) => new Date(`${day}T${time}:00`).getTime();
    const overnight = { start: at('2026-03-28', '22:00'), end: at('2026-03-29', '06:00') };
    expect([eventSpanOn(overnight, '2026-03-28'), eventSpanOn(overnight, '2026-03-29')]).toEqual([
      { start: 22 * 60, minutes: 120 },
      { start: 0, minutes: 360 },
    ]);
    const brief = { start: at('2026-03-30', '09:00'), end: at('2026-03-30', '09:10') };
    expect(eventSpanOn(brief, '2026-03-30')).toEqual({ start: 540, minutes: 30 });
  });
});
