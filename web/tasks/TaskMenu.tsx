import { useState } from 'react';
import { t } from '../i18n';
import { describeCount, liveLists, sliderProgress, taskProgress, type Task } from '../model';
import { store, useVesk } from '../store';
import { Menu, type MenuItem } from '../ui';
import { TASK_MENU_ACTIONS } from './taskActions';
import { roleFor, taskMenuItems } from './taskMenuItems';
import { closeTaskMenu, useTaskMenu } from './taskMenuState';

/** A range over a countable task's target, stored when the pointer or key lets go. */
export function ProgressSlider({ task }: { task: Task }) {
  const progress = taskProgress(task);
  const [value, setValue] = useState(progress?.done ?? 0);
  if (!progress || progress.kind !== 'target') return null;
  const save = () => {
    if (value !== progress.done) store.getState().setTaskProgress(task.id, sliderProgress(value, progress.total));
  };
  return (
    <div className="menu__progress">
      <input
        type="range"
        min={0}
        max={progress.total}
        step={1}
        value={value}
        disabled={task.status === 'done'}
        aria-label={t('contextMenu.progress')}
        onChange={(e) => setValue(Number(e.target.value))}
        onPointerUp={save}
        onKeyUp={save}
        onBlur={save}
      />
      <span>{describeCount(value, progress.total, progress.unit)}</span>
    </div>
  );
}

/** The context menu of the task the menu state names, at its point. */
export function TaskMenu() {
  const { taskId, x, y, progressOnly } = useTaskMenu((s) => s);
  const task = useVesk((s) => (taskId ? s.tasks.get(taskId) : undefined));
  const lists = useVesk((s) => s.lists);
  const roles = useVesk((s) => s.shareRoles);
  const live = task && !task.deleted ? task : null;
  if (!live) return null;
  const role = roleFor(live, lists, roles);
  const items: MenuItem[] = progressOnly ? [] : taskMenuItems(live, { lists: liveLists(lists), role, now: Date.now(), actions: TASK_MENU_ACTIONS });
  const slider = live.target && (progressOnly || live.status === 'open') && role !== 'viewer';
  const title = live.title || t('taskRow.untitled');
  const header = (
    <>
      <div className="menu__heading menu__heading--title" aria-hidden>
        {title}
      </div>
      {/* The slider is no menu item, so it sits beside the menu, not in it. */}
      {slider && <ProgressSlider key={`${live.id}:${live.progress ?? 0}`} task={live} />}
      {items.length === 0 && !slider && <p className="menu__empty">{t('contextMenu.viewOnly')}</p>}
    </>
  );
  // Opened again elsewhere (another row, another point), it is a new menu.
  return <Menu key={`${live.id}:${x}:${y}:${progressOnly}`} label={title} items={items} anchor={{ x, y }} header={header} onClose={closeTaskMenu} />;
}
