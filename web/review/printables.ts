// Two printable pages in the review's style: today's page to carry around, and the postcard of a
// bucket-list item ticked off.
import { getLocale, t } from '../i18n';
import {
  PRODUCT_NAME,
  formatDateShort,
  formatTime,
  formatTimeRange,
  formatWeekdayDateLong,
  habitsShownOn,
  indexHabitLogs,
  isHabitDoneOn,
  localeTag,
  localizeDue,
  sessionLocal,
  toDateStr,
  tasksForView,
  type DayNote,
  type Habit,
  type HabitLog,
  type List,
  type Task,
  type ViewState,
} from '../model';
import { eventFirstDay, eventLastDay } from '../reminders';
import { DEFAULT_ACCENT, DEFAULT_ICON, escapeHtml, exportPage, logoSvg, safeColor } from './exportText';
import { DEFAULT_BUCKET_ICON } from './yearReview';

type Icon = { readonly top: string; readonly bottom: string; readonly fg: string };

export interface PrintableDayState extends ViewState {
  readonly habits: ReadonlyMap<string, Habit>;
  readonly habitLogs: ReadonlyMap<string, HabitLog>;
  readonly dayNotes: ReadonlyMap<string, DayNote>;
}

/** A calendar event as the printable day needs it. */
export interface PrintableEvent {
  readonly title: string;
  readonly start: number;
  readonly end: number;
  readonly allDay: boolean;
}

export interface PrintableDayOptions {
  readonly icon?: Icon;
  readonly name?: string | null;
  readonly events?: readonly PrintableEvent[];
}

const NOTE_LINES_AFTER = 5;
const NOTE_LINES_EMPTY = 6;
const untitled = (title: string) => title.trim() || t('common.untitled');
const clock = (instant: number) => {
  const d = new Date(instant);
  return `${String(d.getHours()).padStart(2, '0')}:${String(d.getMinutes()).padStart(2, '0')}`;
};

interface Slot {
  readonly sort: string;
  readonly time: string;
  readonly title: string;
}

function timeline(todo: readonly Task[], date: string, events: readonly PrintableEvent[]): Slot[] {
  const allDay: Slot[] = [];
  const timed: Slot[] = [];
  for (const task of todo) {
    const due = task.due ? localizeDue(task.due) : null;
    if (due?.date === date && due.time) {
      const minutes = task.durationMinutes ?? 0;
      timed.push({ sort: due.time, time: minutes > 0 ? formatTimeRange(due.time, minutes) : formatTime(due.time), title: untitled(task.title) });
    }
    for (const session of task.sessions ?? []) {
      const at = sessionLocal(session);
      if (at.date === date) timed.push({ sort: at.time, time: formatTimeRange(at.time, session.minutes), title: untitled(task.title) });
    }
  }
  for (const event of events) {
    if (event.allDay) {
      if (eventFirstDay(event) <= date && date <= eventLastDay(event)) allDay.push({ sort: '', time: t('schedule.allDay'), title: untitled(event.title) });
      continue;
    }
    if (toDateStr(event.start) !== date) continue;
    const start = clock(event.start);
    const minutes = Math.max(1, Math.round((event.end - event.start) / 60_000));
    timed.push({ sort: start, time: formatTimeRange(start, minutes), title: untitled(event.title) });
  }
  return [...allDay, ...timed.sort((a, b) => (a.sort < b.sort ? -1 : a.sort > b.sort ? 1 : 0))];
}

const DAY_STYLE = (accent: string) => `h1{font-size:26px}.summary{color:#6b7280;margin:0 0 14px}
.cols{display:grid;grid-template-columns:1.4fr 1fr;gap:22px}
.box{border-color:#9ca3af}.box.done{border-color:${accent}}.box.small{width:12px;height:12px;line-height:12px;font-size:9px}
.items{list-style:none;margin:0;padding:0}.items li{display:flex;gap:10px;align-items:flex-start;padding:6px 0;border-bottom:1px solid #eef0f3;break-inside:avoid}
.text{flex:1}.text.done{color:#9ca3af}.hint{font-size:12px;color:#6b7280}.subs{list-style:none;margin:4px 0 0;padding:0;font-size:13px}.subs li{padding:2px 0;border:0}
.time{flex:none;min-width:92px;white-space:nowrap;color:${accent};font-variant-numeric:tabular-nums}
.notes .line{min-height:34px;border-bottom:1px solid #d1d5db}.notes .day{font-style:italic;white-space:pre-line;padding-bottom:6px;border-bottom:1px solid #d1d5db}`;

export function printableDayHtml(state: PrintableDayState, date: string, now: number, options: PrintableDayOptions = {}): string {
  const e = escapeHtml;
  const icon = options.icon ?? DEFAULT_ICON;
  const accent = safeColor(icon.top, DEFAULT_ACCENT);
  const todo = tasksForView(state, { kind: 'smart', id: 'today' }, now);
  const done = [...state.tasks.values()]
    .filter((task) => !task.deleted && task.status === 'done' && task.completedAt != null && toDateStr(task.completedAt) === date)
    .sort((a, b) => a.completedAt! - b.completedAt!);
  const logs = indexHabitLogs([...state.habitLogs.values()].filter((l) => l.date === date));
  const habits = habitsShownOn(state.habits.values(), logs, date);
  const note = [...state.dayNotes.values()].find((n) => !n.deleted && n.date === date && n.text.trim() !== '');
  const slots = timeline(todo, date, options.events ?? []);
  const tick = (isDone: boolean, small = false) => `<span class="box${small ? ' small' : ''}${isDone ? ' done' : ''}">${isDone ? '✓' : ''}</span>`;

  const summary = [t('printDay.toDo', { count: todo.length })];
  if (done.length > 0) summary.push(t('printDay.done', { count: done.length }));
  if (habits.length > 0) summary.push(t('printDay.habits', { count: habits.length }));

  const todoItems = todo.map((task) => {
    const hints: string[] = [];
    const due = task.due ? localizeDue(task.due) : null;
    if (due?.date === date && due.time) hints.push(formatTime(due.time));
    if (due && due.date < date) hints.push(t('printDay.since', { date: formatDateShort(due.date, now) }));
    const subs = task.subtasks.filter((s) => !s.done);
    const subList = subs.length > 0 ? `<ul class="subs">${subs.map((s) => `<li>${tick(false, true)} ${e(untitled(s.title))}</li>`).join('')}</ul>` : '';
    return `<li>${tick(false)}<div class="text">${e(untitled(task.title))}${hints.length > 0 ? ` <span class="hint">${e(hints.join(' · '))}</span>` : ''}${subList}</div></li>`;
  });
  const emptyTodo = done.length > 0 ? t('printDay.everythingDone') : t('printDay.nothingDue');
  const doneItems = done.map((task) => `<li>${tick(true)}<div class="text done">${e(untitled(task.title))}</div><span class="hint">${e(formatTime(clock(task.completedAt!)))}</span></li>`);
  const left = `<section><h2>${e(t('printDay.toDoHeading'))}<span class="muted"> · ${todo.length}</span></h2>${
    todo.length > 0 ? `<ul class="items">${todoItems.join('')}</ul>` : `<p class="muted">${e(emptyTodo)}</p>`
  }</section>${done.length > 0 ? `<section><h2>${e(t('common.done'))}<span class="muted"> · ${done.length}</span></h2><ul class="items">${doneItems.join('')}</ul></section>` : ''}`;

  const schedule =
    slots.length > 0
      ? `<section><h2>${e(t('matrix.schedule'))}</h2><ul class="items">${slots.map((s) => `<li><span class="time">${e(s.time)}</span><div class="text">${e(s.title)}</div></li>`).join('')}</ul></section>`
      : '';
  const habitList =
    habits.length > 0
      ? `<section><h2>${e(t('common.habits'))}<span class="muted"> · ${habits.length}</span></h2><ul class="items">${habits
          .map((h) => `<li>${tick(isHabitDoneOn(h, logs.get(h.id) ?? new Map(), date))}<div class="text">${e(`${h.icon} ${h.name}`)}</div></li>`)
          .join('')}</ul></section>`
      : '';
  const lines = '<div class="line"></div>'.repeat(note ? NOTE_LINES_AFTER : NOTE_LINES_EMPTY);
  const notes = `<section class="notes"><h2>${e(t('countdown.notes'))}</h2>${note ? `<div class="day">${e(note.text.trim())}</div>` : ''}${lines}</section>`;
  const heading = formatWeekdayDateLong(date);
  return exportPage({
    lang: getLocale(),
    title: `${PRODUCT_NAME} · ${heading}`,
    accent,
    icon,
    name: options.name?.trim() || null,
    style: DAY_STYLE(accent),
    body: `<h1>${e(heading)}</h1><p class="summary">${e(summary.join(' · '))}</p>\n<div class="cols"><div>${left}</div><div>${schedule}${habitList}${notes}</div></div>`,
  });
}

const POSTCARD_COLOR = '#3b82f6';
const SIX_HEX = /^#[0-9a-f]{6}$/i;
const STEPS_SHOWN = 6;

/** The colour mixed with `other`: `share` of the colour, the rest of the other. */
function mix(color: string, other: string, share: number): string {
  const channel = (hex: string, i: number) => parseInt(hex.slice(1 + i * 2, 3 + i * 2), 16);
  const out = [0, 1, 2].map((i) => Math.round(channel(color, i) * share + channel(other, i) * (1 - share)));
  return `#${out.map((v) => v.toString(16).padStart(2, '0')).join('')}`;
}

function longDateWithYear(day: string): string {
  const [y, m, d] = day.split('-').map(Number);
  try {
    return new Intl.DateTimeFormat(localeTag(), { day: 'numeric', month: 'long', year: 'numeric' }).format(new Date(y!, m! - 1, d!));
  } catch {
    return day;
  }
}

function postmarkDate(day: string): string {
  const [y, m, d] = day.split('-').map(Number);
  try {
    return new Intl.DateTimeFormat(localeTag(), { day: 'numeric', month: 'short', year: 'numeric' }).format(new Date(y!, m! - 1, d!)).toUpperCase();
  } catch {
    return day;
  }
}

// The photo comes as a data URL made on this device; anything else is not drawn.
const PHOTO_DATA_URL = /^data:image\/(?:jpeg|png|webp|gif);base64,[A-Za-z0-9+/=]+$/;

/** A photo address written inside url('…') in the style sheet: nothing in it can end the value or the sheet. */
function cssUrl(address: string): string {
  return address
    .replace(/'/g, '%27')
    .replace(/"/g, '%22')
    .replace(/</g, '%3C')
    .replace(/>/g, '%3E')
    .replace(/[\\\n\r]/g, '');
}

export function bucketPostcardHtml(item: List, steps: readonly Task[], photo: string | null, icon: Icon | undefined, now: number): string {
  const e = escapeHtml;
  const color = typeof item.color === 'string' && SIX_HEX.test(item.color) ? item.color : POSTCARD_COLOR;
  const emoji = item.icon || DEFAULT_BUCKET_ICON;
  const day = toDateStr(item.bucketDoneAt ?? now);
  const doneSteps = steps.filter((s) => !s.deleted && s.status === 'done').sort((a, b) => (a.completedAt ?? 0) - (b.completedAt ?? 0));
  const more = doneSteps.length - STEPS_SHOWN;
  const memory = item.bucketMemory?.trim() ?? '';
  const why = item.bucketNote?.trim() ?? '';
  const front = photo && PHOTO_DATA_URL.test(photo) ? `background:url('${cssUrl(photo)}') center/cover no-repeat` : `background:linear-gradient(150deg,${color},${mix(color, '#1d1c1a', 0.55)})`;
  // The page is exactly one sheet: every box has a fixed height and clips what would not fit, so a
  // long name, memory or note shortens the middle of the back instead of spilling onto a second
  // page, and the foot always shows. The name and date flow around a block that keeps them clear of
  // the stamp and the postmark; what follows starts below both.
  const style = `@page{size:210mm 148mm;margin:0}html,body{margin:0;padding:0;max-width:none;width:210mm;height:148mm;overflow:hidden}
body{display:grid;grid-template-columns:1fr 1fr;grid-template-rows:148mm;font-family:system-ui,-apple-system,"Segoe UI",Roboto,sans-serif;color:#1d1c1a}
.front{${front};display:flex;align-items:center;justify-content:center;font-size:88px;overflow:hidden}
.back{border-left:2px dashed #d8d1c4;background:#fbf8f2;padding:12mm 10mm;position:relative;box-sizing:border-box;display:flex;flex-direction:column;height:148mm;min-width:0;overflow:hidden}
.stamp{position:absolute;top:8mm;right:8mm;width:21mm;height:25mm;border:2px dashed ${color};display:flex;align-items:center;justify-content:center;font-size:34px;background:#fff}
.postmark{position:absolute;top:14mm;right:24mm;width:26mm;height:26mm;border:2px solid #b7b3ab;border-radius:50%;transform:rotate(-14deg);display:flex;flex-direction:column;align-items:center;justify-content:center;font-size:8px;font-weight:700;letter-spacing:.08em;color:#77736b;text-align:center}
.label{text-transform:uppercase;letter-spacing:.12em;font-size:10px;color:#6b6558}
.head{display:flow-root;flex:none}.clear{float:right;width:42mm;height:30mm}
h1{font-size:22px;line-height:1.2;margin:4px 0 2px;overflow-wrap:anywhere}.on{font-size:12px;color:#6b6558}
.middle{flex:1 1 auto;min-height:0;overflow:hidden}
.memory{font-family:"Segoe Script","Bradley Hand","Comic Sans MS",cursive;font-size:17px;margin:10px 0;overflow-wrap:anywhere}
.steps{list-style:none;padding:0;margin:4px 0;font-size:12px}.steps li{overflow-wrap:anywhere}.steps li::before{content:"✓ ";color:${color};font-weight:700}
.why{font-size:12px;color:#4b463c;overflow-wrap:anywhere}.foot{margin-top:auto;padding-top:6px;flex:none;display:flex;align-items:center;gap:6px;font-size:11px;color:#6b6558}`;
  const stepList =
    doneSteps.length > 0
      ? `<div class="label">${e(t('bucket.postcard.alongTheWay'))}</div><ul class="steps">${doneSteps
          .slice(0, STEPS_SHOWN)
          .map((s) => `<li>${e(untitled(s.title))}</li>`)
          .join('')}</ul>${more > 0 ? `<p class="why">${e(t('bucket.postcard.andMore', { count: more }))}</p>` : ''}`
      : '';
  const body = `<div class="front">${e(emoji)}</div><div class="back">
<div class="stamp">${e(emoji)}</div><div class="postmark"><span>${e(t('bucket.postcard.postmark'))}</span><span>${e(postmarkDate(day))}</span></div>
<div class="head"><div class="clear"></div><div class="label">${e(t('common.bucketList'))}</div><h1>${e(item.name.trim() || t('common.untitled'))}</h1>
<div class="on">${e(t('bucket.postcard.tickedOffOn', { date: longDateWithYear(day) }))}</div></div>
<div class="middle">${memory ? `<p class="memory">${e(memory)}</p>` : ''}${stepList}${why ? `<p class="why">${e(t('bucket.postcard.why', { why }))}</p>` : ''}</div>
<div class="foot">${logoSvg(icon ?? DEFAULT_ICON, 14)}<span>${PRODUCT_NAME}</span></div></div>`;
  return `<!doctype html>
<html lang="${e(getLocale())}"><head><meta charset="utf-8"><title>${e(`${item.name.trim()} — ${PRODUCT_NAME}`)}</title>
<style>*{-webkit-print-color-adjust:exact;print-color-adjust:exact}${style}</style></head><body>${body}</body></html>
`;
}
