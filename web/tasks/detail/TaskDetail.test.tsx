import { act } from 'react';
import { afterEach, beforeAll, describe, expect, it, vi } from 'vitest';
import { uiStore } from '../../shell';
import { store, whenHydrated } from '../../store';
import { NotesText } from './NotesText';
import { TaskDetail } from './TaskDetail';
import { typeKeys } from '../../../tests/kit/keys';
import { host, root, useReactHost } from '../../../tests/kit/reactHost';

useReactHost();

beforeAll(async () => {
  await whenHydrated();
});

afterEach(() => {
  vi.useRealTimers();
});

function type(field: HTMLTextAreaElement | HTMLInputElement, text: string): void {
  const proto = field instanceof HTMLTextAreaElement ? HTMLTextAreaElement.prototype : HTMLInputElement.prototype;
  Object.getOwnPropertyDescriptor(proto, 'value')!.set!.call(field, text);
  field.dispatchEvent(new Event('input', { bubbles: true }));
}

function openNotes(): HTMLTextAreaElement {
  act(() => host.querySelector<HTMLElement>('[aria-label="Edit notes"]')!.click());
  return host.querySelector<HTMLTextAreaElement>('textarea[aria-label="Notes"]')!;
}

function newTask(title: string): string {
  return store.getState().addTask({ title })!.id;
}

describe('notes typed just before the panel moves on are kept', () => {
  it.each([
    ['another task is opened', (other: string) => root.render(<TaskDetail taskId={other} />)],
    ['the panel closes', () => root.render(<TaskDetail taskId={null} />)],
    ['the panel goes away', () => root.unmount()],
  ])('when %s', async (_, leave) => {
    vi.useFakeTimers();
    const first = newTask('Write report');
    const other = newTask('Call back');
    act(() => root.render(<TaskDetail taskId={first} />));
    const notes = await openNotes();
    act(() => type(notes, 'Outline first'));
    expect(store.getState().tasks.get(first)!.notes).toBe('');
    act(() => leave(other));
    expect(store.getState().tasks.get(first)!.notes).toBe('Outline first');
    expect(store.getState().tasks.get(other)!.notes).toBe('');
  });

  it('saves once typing pauses', async () => {
    vi.useFakeTimers();
    const id = newTask('Plan trip');
    act(() => root.render(<TaskDetail taskId={id} />));
    const notes = await openNotes();
    act(() => type(notes, 'Book train'));
    act(() => vi.advanceTimersByTime(650));
    expect(store.getState().tasks.get(id)!.notes).toBe('Book train');
  });
});

describe('an edit not yet left is kept when the panel moves on', () => {
  const fields: [string, string, string, (id: string) => unknown, unknown][] = [
    ['the title', 'textarea[aria-label="Title"]', 'Write the report', (id) => store.getState().tasks.get(id)!.title, 'Write the report'],
    ['a subtask', 'input[aria-label="Subtask"]', 'Outline', (id) => store.getState().tasks.get(id)!.subtasks[0]!.title, 'Outline'],
    ['typed tags', 'input[aria-label="Add tags…"]', 'work urgent', (id) => store.getState().tasks.get(id)!.tags, ['work', 'urgent']],
  ];
  it.each(fields)('%s', async (_, selector, typed, read, expected) => {
    const id = newTask('Report');
    store.getState().addSubtask(id, 'Draft');
    await act(async () => root.render(<TaskDetail taskId={id} />));
    await act(async () => type(host.querySelector<HTMLInputElement>(selector)!, typed));
    await act(async () => root.render(<TaskDetail taskId={newTask('Next')} />));
    expect(read(id)).toEqual(expected);
  });
});

describe('detail fields', () => {
  it('ticks a check in the rendered notes and saves at once', () => {
    const id = newTask('Pack');
    store.getState().updateTask(id, { notes: 'Bring:\n\n- [ ] passport\n- [x] charger' });
    act(() => root.render(<TaskDetail taskId={id} />));
    const boxes = host.querySelectorAll<HTMLInputElement>('.notes input[type="checkbox"]');
    expect([...boxes].map((b) => b.checked)).toEqual([false, true]);
    act(() => boxes[0]!.click());
    expect(store.getState().tasks.get(id)!.notes).toBe('Bring:\n\n- [x] passport\n- [x] charger');
  });

  it('holds the check back while open subtasks come first', async () => {
    store.getState().updateSettings({ subtasksFirst: true });
    const id = newTask('Move house');
    store.getState().addSubtask(id, 'Pack books');
    await act(async () => root.render(<TaskDetail taskId={id} />));
    await act(async () => host.querySelector<HTMLButtonElement>('[aria-label="Complete task"]')!.click());
    expect(store.getState().tasks.get(id)!.status).toBe('open');
    expect(uiStore.getState().toast?.text).toBe('Tick off its subtasks first');
    store.getState().updateSettings({ subtasksFirst: false });
  });

  it('keeps the old title when the edited one is blank', () => {
    const id = newTask('Water plants');
    act(() => root.render(<TaskDetail taskId={id} />));
    const title = host.querySelector<HTMLTextAreaElement>('textarea[aria-label="Title"]')!;
    act(() => type(title, '   '));
    act(() => title.dispatchEvent(new FocusEvent('focusout', { bubbles: true })));
    expect(store.getState().tasks.get(id)!.title).toBe('Water plants');
    expect(title.value).toBe('Water plants');
  });

  it('adds typed tags on Enter and removes the last on Backspace in an empty field', () => {
    const id = newTask('Gym');
    act(() => root.render(<TaskDetail taskId={id} />));
    const field = host.querySelector<HTMLInputElement>('input[aria-label="Add tags…"]')!;
    act(() => type(field, 'health, Morning'));
    act(() => field.dispatchEvent(new KeyboardEvent('keydown', { key: 'Enter', bubbles: true })));
    expect(store.getState().tasks.get(id)!.tags).toEqual(['health', 'morning']);
    act(() => field.dispatchEvent(new KeyboardEvent('keydown', { key: 'Backspace', bubbles: true })));
    expect(store.getState().tasks.get(id)!.tags).toEqual(['health']);
  });
});

describe('work sessions', () => {
  it('plans a session from today at 09:00 for an hour, and takes it back with undo', async () => {
    const id = newTask('Draft chapter');
    await act(async () => root.render(<TaskDetail taskId={id} />));
    const addButtons = () => [...host.querySelectorAll<HTMLButtonElement>('button')].filter((b) => b.textContent === 'Add a session');
    await act(async () => addButtons()[0]!.click());
    await act(async () => addButtons()[0]!.click());
    expect(store.getState().tasks.get(id)!.sessions).toMatchObject([{ time: '09:00', minutes: 60 }]);
    expect(uiStore.getState().toast?.text).toMatch(/^Session added: .* · /);
    await act(async () => uiStore.getState().toast!.action!.run());
    expect(store.getState().tasks.get(id)!.sessions ?? []).toEqual([]);
  });
});

describe('reminders', () => {
  it('adds a preset once, keeps them ascending, and offers to keep reminding', async () => {
    const id = newTask('Call the vet');
    store.getState().updateTask(id, { due: { date: '2030-01-10', time: '15:00' }, reminders: [] });
    await act(async () => root.render(<TaskDetail taskId={id} />));
    const choose = async (value: string) => {
      const select = host.querySelector<HTMLSelectElement>('select[aria-label^="Add"]')!;
      await act(async () => {
        Object.getOwnPropertyDescriptor(HTMLSelectElement.prototype, 'value')!.set!.call(select, value);
        select.dispatchEvent(new Event('change', { bubbles: true }));
      });
    };
    await choose('60');
    await choose('10');
    await choose('60');
    expect(store.getState().tasks.get(id)!.reminders).toEqual([10, 60]);
    const keep = [...host.querySelectorAll<HTMLButtonElement>('button')].find((b) => b.textContent === 'Keep reminding')!;
    await act(async () => keep.click());
    expect(store.getState().tasks.get(id)!.keepReminding).toBe(true);
    await act(async () => keep.click());
    expect(store.getState().tasks.get(id)!.keepReminding).toBeFalsy();
  });
});

describe('asked from elsewhere', () => {
  it('opens the date picker or focuses the subtask field once, then clears the ask', async () => {
    const id = newTask('Sort photos');
    await act(async () => root.render(<TaskDetail taskId={id} />));
    await act(async () => uiStore.getState().requestDetailAction('subtask'));
    expect(document.activeElement?.getAttribute('aria-label')).toBe('Add a subtask');
    await act(async () => uiStore.getState().requestDetailAction('date'));
    expect(document.querySelector('[role="dialog"][aria-label="Date and time"]')).not.toBeNull(); // it opens over the page, not inside the panel
    expect(uiStore.getState().detailAction).toBeNull();
  });
});

describe('notes rendering', () => {
  it('builds elements from the text and never passes markup or unsafe links through', () => {
    act(() => root.render(<NotesText source={'# Plan\n\n<img src=x onerror=alert(1)> **bold** [x](javascript:alert(1)) [site](https://example.com)\n\n3. three\n4. four'} />));
    expect(host.querySelector('img')).toBeNull();
    expect(host.querySelector('h3')!.textContent).toBe('Plan');
    expect(host.querySelector('strong')!.textContent).toBe('bold');
    expect([...host.querySelectorAll('a')].map((a) => a.getAttribute('href'))).toEqual(['https://example.com']);
    expect(host.querySelector('ol')!.getAttribute('start')).toBe('3');
    expect(host.textContent).toContain('<img src=x onerror=alert(1)>');
  });
});

describe('several subtasks at once', () => {
  const button = (text: string) => [...document.querySelectorAll<HTMLButtonElement>('button')].find((b) => b.textContent === text)!;
  const field = (label: string) => [...document.querySelectorAll<HTMLLabelElement>('label')].find((l) => l.textContent?.startsWith(label))!.querySelector('input')!;

  it('numbers them into the name, appends them, and undo takes back exactly those', async () => {
    const id = newTask('Paint the fence');
    store.getState().addSubtask(id, 'Buy paint');
    await act(async () => root.render(<TaskDetail taskId={id} />));
    await act(async () => button('Add several…').click());
    expect(document.querySelector('dialog')!.textContent).not.toContain('Date them before a finish date');
    await act(async () => type(field('What should they be called?'), 'Coat #'));
    await act(async () => type(field('How many?'), '3'));
    await act(async () => type(field('Start counting at'), '5'));
    expect(document.querySelector('.several__preview')!.textContent).toBe('Coat 5 … Coat 7');
    await act(async () => button('Add').click());
    const titles = () =>
      store
        .getState()
        .tasks.get(id)!
        .subtasks.map((s) => s.title);
    expect(titles()).toEqual(['Buy paint', 'Coat 5', 'Coat 6', 'Coat 7']);
    expect(uiStore.getState().toast?.text).toBe('Added 3 subtasks.');
    store.getState().addSubtask(id, 'Clean brushes');
    await act(async () => uiStore.getState().toast!.action!.run());
    expect(titles()).toEqual(['Buy paint', 'Clean brushes']);
  });
});

describe('a task of a shared list', () => {
  afterEach(() => store.getState().setShareRoles({}));

  it.each([
    ['a viewer reads it and cannot change it', 'viewer', false],
    ['an editor edits it', 'editor', true],
  ] as const)('%s', async (_, role, edits) => {
    const list = { id: 'sharedview1', name: 'Family', color: '#3b82f6', icon: null, sortOrder: 9, archived: false, shareId: 'sharedview1', createdAt: 1, updatedAt: 1, deleted: false };
    store.setState({ lists: new Map(store.getState().lists).set(list.id, list) });
    store.getState().setShareRoles({ sharedview1: 'editor' });
    const id = store.getState().addTask({ title: 'Book the hall', listId: list.id, due: { date: '2030-05-04', time: '10:00' }, reminders: [30], notes: 'Call **first**' })!.id;
    store.getState().addSubtask(id, 'Ask for prices');
    store.getState().setShareRoles({ sharedview1: role });
    await act(async () => root.render(<TaskDetail taskId={id} />));
    const texts = [...host.querySelectorAll('button')].map((b) => b.textContent);
    for (const offer of ['Add several…', 'Keep reminding', 'Add a session', 'Delete task', 'Add a deadline', 'Wait for another task', 'Put it off…', 'Set a target'])
      expect(texts.includes(offer), offer).toBe(edits);
    // Inside a disabled fieldset every control is disabled.
    const locked = (el: Element) => el.closest('fieldset[disabled]') !== null;
    expect(locked(host.querySelector('textarea[aria-label="Title"]')!)).toBe(!edits);
    expect(locked(host.querySelector('.repeat-editor select')!)).toBe(!edits);
    expect(host.querySelector('[aria-label="Edit notes"]') !== null).toBe(edits);
    expect(host.querySelector('input[aria-label="Add a subtask"]') !== null).toBe(edits);
    expect(host.querySelector('strong')!.textContent).toBe('first');
    expect(host.querySelector<HTMLButtonElement>('button[aria-label="Close details"]')!.disabled).toBe(false);
  });
});

describe('moving a task from the footer', () => {
  it('follows a task whose move into a device-only list made a copy under a new id', async () => {
    const list = { id: 'devicelist1', name: 'Private', color: '#888888', icon: null, sortOrder: 8, archived: false, deviceOnly: true, createdAt: 1, updatedAt: 1, deleted: false };
    store.setState({ lists: new Map(store.getState().lists).set(list.id, list) });
    const id = newTask('Diary');
    uiStore.getState().selectTask(id);
    await act(async () => root.render(<TaskDetail taskId={id} />));
    const select = host.querySelector<HTMLSelectElement>('select[aria-label="List"]')!;
    await act(async () => {
      Object.getOwnPropertyDescriptor(HTMLSelectElement.prototype, 'value')!.set!.call(select, list.id);
      select.dispatchEvent(new Event('change', { bubbles: true }));
    });
    const moved = uiStore.getState().selectedTaskId!;
    expect(moved).not.toBe(id);
    expect(store.getState().tasks.get(moved)).toMatchObject({ title: 'Diary', listId: list.id });
  });
});

describe('the work fields say what they keep', () => {
  it('names the tasks waiting for this one apart', async () => {
    const first = newTask('Pick a colour');
    for (const title of ['Buy paint', 'Sand the door']) store.getState().setTaskAfter(newTask(title), first);
    await act(async () => root.render(<TaskDetail taskId={first} />));
    const line = [...host.querySelectorAll('p')].find((p) => p.textContent?.includes('wait for this one'))!;
    expect(line.textContent).toBe('2 tasks wait for this one: Buy paint and Sand the door');
    expect([...line.querySelectorAll('a')].map((a) => a.textContent)).toEqual(['Buy paint', 'Sand the door']);
  });

  it('refuses a target amount that rounds to 0 with a message, never storing 0', async () => {
    const id = newTask('Read the book');
    await act(async () => root.render(<TaskDetail taskId={id} />));
    await act(async () => [...host.querySelectorAll('button')].find((b) => b.textContent === 'Set a target')!.click());
    const amount = host.querySelector<HTMLInputElement>('input[aria-label="Amount"]')!;
    await typeKeys(amount, '0.4');
    const save = [...host.querySelectorAll<HTMLButtonElement>('button')].find((b) => b.textContent === 'Save')!;
    expect(save.disabled).toBe(true);
    expect(host.querySelector('[role="alert"]')?.textContent).toBe('Enter a whole number of 1 or more.');
    expect(amount.getAttribute('aria-invalid')).toBe('true');
    await typeKeys(amount, '0', { over: true });
    await typeKeys(amount, '.6');
    await act(async () => save.click());
    expect(store.getState().tasks.get(id)).toMatchObject({ target: 1 });
  });
});
