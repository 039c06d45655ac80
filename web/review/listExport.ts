// A list handed out as a file or on the clipboard: its open tasks, and the done ones when asked.
import { getLocale, t } from '../i18n';
import { completedTasksForView, exportNameStem, formatDateShort, formatTime, groupBySection, tasksForView, type List, type Section, type Subtask, type Task, type ViewState } from '../model';
import { DEFAULT_ACCENT, DEFAULT_ICON, PRODUCT_NAME, escapeHtml, exportPage, exportedOn, safeColor } from './exportText';

export interface ListExport {
  readonly list: List;
  readonly groups: readonly { readonly section: Section | null; readonly tasks: readonly Task[] }[];
  /** Open tasks. */
  readonly count: number;
  /** Done tasks included. */
  readonly done: number;
  readonly includeDone: boolean;
}

export interface ListExportOptions {
  readonly includeDone: boolean;
  readonly inPlace: boolean;
}

export function listForExport(state: ViewState, listId: string, now: number, options: ListExportOptions): ListExport | null {
  const list = state.lists.get(listId);
  if (!list || list.deleted) return null;
  const view = { kind: 'list', id: listId } as const;
  const open = tasksForView(state, view, now);
  let tasks: readonly Task[] = open;
  if (options.includeDone) tasks = options.inPlace ? tasksForView(state, view, now, { done: true }) : [...open, ...completedTasksForView(state, view, now)];
  const groups = groupBySection(list, tasks).filter((g) => g.tasks.length > 0);
  const count = open.length;
  return { list, groups, count, done: tasks.length - count, includeDone: options.includeDone };
}

export function listExportSize(ex: Pick<ListExport, 'count' | 'done'>): number {
  return ex.count + ex.done;
}

export function listExportFileName(list: Pick<List, 'name'>, extension: string): string {
  return `${exportNameStem(list.name)}.${extension}`;
}

/** A name or title as the exports show it: white space collapsed, "Untitled" when empty. */
function shown(text: string): string {
  return text.replace(/\s+/g, ' ').trim() || t('common.untitled');
}

const isDone = (task: Task) => task.status === 'done';

function subtasksOf(ex: ListExport, task: Task): readonly Subtask[] {
  return ex.includeDone || isDone(task) ? task.subtasks : task.subtasks.filter((s) => !s.done);
}

function dueHint(task: Task, now: number): string | null {
  if (isDone(task) || !task.due) return null;
  const day = formatDateShort(task.due.date, now);
  return task.due.time ? `${day}, ${formatTime(task.due.time)}` : day;
}

export function listText(ex: ListExport): string {
  const out = [shown(ex.list.name)];
  ex.groups.forEach((group, i) => {
    if (i > 0) out.push('');
    if (group.section) out.push(shown(group.section.name));
    for (const task of group.tasks) {
      out.push(`- ${isDone(task) ? '✓ ' : ''}${shown(task.title)}`);
      for (const sub of subtasksOf(ex, task)) out.push(`  - ${isDone(task) || sub.done ? '✓ ' : ''}${shown(sub.title)}`);
    }
  });
  return out.join('\n');
}

const box = (done: boolean) => (done ? '- [x]' : '- [ ]');

export function listMarkdown(ex: ListExport, now: number): string {
  const out = [`# ${shown(ex.list.name)}`, ''];
  for (const group of ex.groups) {
    if (group.section) out.push(`## ${shown(group.section.name)}`, '');
    for (const task of group.tasks) {
      const hint = dueHint(task, now);
      out.push(`${box(isDone(task))} ${shown(task.title)}${hint ? ` _(${hint})_` : ''}`);
      for (const sub of subtasksOf(ex, task)) out.push(`  ${box(isDone(task) || sub.done)} ${shown(sub.title)}`);
    }
    out.push('');
  }
  out.push('---', '', exportedOn(now), '');
  return out.join('\n');
}

const LIST_STYLE = (accent: string) => `.count{color:#6b7280;margin:0 0 8px}
.lines li{display:flex;gap:10px;align-items:flex-start;padding:8px 12px;border-top:1px solid #eef0f3}.lines li:first-child{border-top:0}
.text{flex:1}.text.done{color:#9ca3af}.hint{font-size:12px;color:#6b7280}
.subs{list-style:none;margin:4px 0 0;padding:0}.subs li{border:0;padding:2px 0;font-size:13px}.box.small{width:12px;height:12px;line-height:12px;font-size:9px}
h2 .muted{font-weight:400}.accent{color:${accent}}`;

export function listHtml(ex: ListExport, now: number, options: { readonly icon?: { top: string; bottom: string; fg: string } } = {}): string {
  const e = escapeHtml;
  const icon = options.icon ?? DEFAULT_ICON;
  const accent = safeColor(icon.top, DEFAULT_ACCENT);
  const name = shown(ex.list.name);
  const tick = (done: boolean, small = false) => `<span class="box${small ? ' small' : ''}${done ? ' done' : ''}">${done ? '✓' : ''}</span>`;
  const counts = t('printDay.toDo', { count: ex.count }) + (ex.includeDone && ex.done > 0 ? ` · ${t('printDay.done', { count: ex.done })}` : '');
  const groups = ex.groups
    .map((group) => {
      const items = group.tasks
        .map((task) => {
          const subs = subtasksOf(ex, task);
          const hint = dueHint(task, now);
          const subList = subs.length > 0 ? `<ul class="subs">${subs.map((s) => `<li>${tick(isDone(task) || s.done, true)} ${e(shown(s.title))}</li>`).join('')}</ul>` : '';
          return `<li>${tick(isDone(task))}<div class="text${isDone(task) ? ' done' : ''}">${e(shown(task.title))}${hint ? ` <span class="hint">${e(hint)}</span>` : ''}${subList}</div></li>`;
        })
        .join('');
      const head = group.section ? `<h2>${e(shown(group.section.name))}<span class="muted"> · ${group.tasks.length}</span></h2>` : '';
      return `<section>${head}<ul class="lines">${items}</ul></section>`;
    })
    .join('\n');
  return exportPage({
    lang: getLocale(),
    title: `${PRODUCT_NAME} · ${name}`,
    accent,
    icon,
    style: LIST_STYLE(accent),
    body: `<h1>${e(name)}</h1><p class="count">${e(counts)}</p>\n${groups}\n<footer>${e(exportedOn(now))}</footer>`,
  });
}
