import type { List, Section, Task } from '../model';
import { cleanSectionName, listSections, newId, taskSection } from '../model';
import { run, type Ctx } from './context';
import { byOrder, reorderTaskTx, writeTask } from './taskActions';
import type { Tx } from './tx';

const STEP = 100;

/** A live list the user may change (not a viewer of its share). */
function editableList(tx: Tx, listId: string): List | undefined {
  const list = tx.live('lists', listId);
  return list && !tx.isViewer(list.shareId) ? list : undefined;
}

function writeSections(tx: Tx, list: List, sections: Section[]): void {
  tx.write('lists', tx.touch(list, { sections }));
}

function renumbered(sections: readonly Section[]): Section[] {
  return sections.map((s, i) => (s.sortOrder === (i + 1) * STEP ? s : { ...s, sortOrder: (i + 1) * STEP }));
}

/** Live open tasks of a list (null for the Inbox), in list order. */
function openTasksOf(tx: Tx, listId: string | null): Task[] {
  const out: Task[] = [];
  for (const t of tx.map('tasks').values()) {
    if (!t.deleted && t.status === 'open' && (t.listId ?? null) === listId) out.push(t);
  }
  return out.sort(byOrder);
}

function moveTaskToSectionTx(tx: Tx, id: string, sectionId: string | null, before: string | null | undefined): void {
  const task = tx.live('tasks', id);
  if (!task) return;
  const list = tx.live('lists', task.listId);
  const section = sectionId && list ? listSections(list).find((s) => s.id === sectionId) : undefined;
  const target = section ? section.id : null;
  if ((task.sectionId ?? null) !== target) {
    const moved = tx.touch(task, {});
    if (target) moved.sectionId = target;
    else delete moved.sectionId;
    if (!writeTask(tx, moved)) return;
  }
  if (before === undefined) return;
  if (before !== null) return reorderTaskTx(tx, id, before);
  // Dropped at the end of its group: that is just before the first open task of
  // a later group (the unsectioned group comes first).
  const order = [null, ...listSections(list).map((s) => s.id)];
  const later = new Set(order.slice(order.indexOf(target) + 1));
  const next = openTasksOf(tx, task.listId ?? null).find((t) => t.id !== id && later.has(taskSection(t, list)?.id ?? null));
  reorderTaskTx(tx, id, next ? next.id : null);
}

export function sectionActions(ctx: Ctx) {
  return {
    /** A new section before another one (or at the end); null when refused. */
    addSection(listId: string, name: string, beforeId: string | null = null): Section | null {
      return run(ctx, (tx) => {
        const list = editableList(tx, listId);
        const clean = cleanSectionName(name);
        if (!list || !clean) return null;
        const sections = listSections(list);
        const at = beforeId ? sections.findIndex((s) => s.id === beforeId) : -1;
        let sortOrder: number;
        if (at < 0) sortOrder = (sections.at(-1)?.sortOrder ?? 0) + STEP;
        else if (at === 0) sortOrder = sections[0]!.sortOrder - STEP;
        else sortOrder = (sections[at - 1]!.sortOrder + sections[at]!.sortOrder) / 2;
        const section: Section = { id: newId(12), name: clean, sortOrder };
        writeSections(tx, list, [...(list.sections ?? []), section]);
        return section;
      });
    },
    renameSection(listId: string, id: string, name: string): void {
      run(ctx, (tx) => {
        const list = editableList(tx, listId);
        const clean = cleanSectionName(name);
        const sections = list?.sections ?? [];
        const section = sections.find((s) => s.id === id);
        if (!list || !clean || !section || section.name === clean) return;
        writeSections(
          tx,
          list,
          sections.map((s) => (s.id === id ? { ...s, name: clean } : s)),
        );
      });
    },
    /** Removes a section; its tasks stay in the list without a section. */
    deleteSection(listId: string, id: string): void {
      run(ctx, (tx) => {
        const list = editableList(tx, listId);
        const sections = list?.sections ?? [];
        if (!list || !sections.some((s) => s.id === id)) return;
        writeSections(
          tx,
          list,
          sections.filter((s) => s.id !== id),
        );
        for (const t of tx.map('tasks').values()) {
          if (t.deleted || t.listId !== listId || t.sectionId !== id) continue;
          const next = tx.touch(t, {});
          delete next.sectionId;
          writeTask(tx, next);
        }
      });
    },
    reorderSection(listId: string, id: string, beforeId: string | null): void {
      run(ctx, (tx) => {
        const list = editableList(tx, listId);
        if (!list) return;
        const sections = listSections(list);
        const moving = sections.find((s) => s.id === id);
        if (!moving) return;
        const rest = sections.filter((s) => s.id !== id);
        const at = beforeId ? rest.findIndex((s) => s.id === beforeId) : -1;
        rest.splice(at < 0 ? rest.length : at, 0, moving);
        writeSections(tx, list, renumbered(rest));
      });
    },
    /**
     * Puts a task into a section of its list (or none). With `before` given the
     * task is also placed: before that task, or with null at the end of its group.
     */
    moveTaskToSection(id: string, sectionId: string | null, before?: string | null): void {
      run(ctx, (tx) => moveTaskToSectionTx(tx, id, sectionId, before));
    },
    /** Freezes the order a sorted list shows, so that a drag keeps what the user saw. */
    keepShownOrder(listId: string | null, shownIds: readonly string[]): void {
      run(ctx, (tx) => {
        const list = listId ? tx.live('lists', listId) : undefined;
        if (!list || list.sortMode === 'manual') return;
        let n = 0;
        for (const id of shownIds) {
          const t = tx.live('tasks', id);
          if (!t || t.listId !== list.id) continue;
          n += 1;
          if (t.sortOrder !== n * STEP) writeTask(tx, tx.touch(t, { sortOrder: n * STEP }));
        }
        tx.write('lists', tx.touch(list, { sortMode: 'manual' }));
      });
    },
  };
}
