import { Trash2 } from 'lucide-react';
import { useMemo } from 'react';
import { t } from '../i18n';
import { formatDateShort, todayStr, type Task } from '../model';
import { DrawerButton, ask, uiStore, useNow } from '../shell';
import { binDaysLeft, binListName, binnedTasks, store, useVesk } from '../store';
import { ShowMoreButton, useShowMore } from './ShowMoreButton';
import './taskList.css';
import { IconButton } from '../ui';

function restore(task: Task): void {
  store.getState().undeleteTask(task.id);
  const list = binListName(task, store.getState().lists) ?? t('common.inbox');
  uiStore.getState().showToast(t('bin.restoredTo', { list }));
}

function restoreAll(tasks: readonly Task[]): void {
  for (const task of tasks) store.getState().undeleteTask(task.id);
  uiStore.getState().showToast(t('bin.restoredCount', { count: tasks.length }));
}

/**
 * Deletes for good after asking. Emptying the bin asks about the bin's count even when one task is
 * in it; deleting one row asks about that task by its title.
 */
async function deleteForever(tasks: readonly Task[], emptying: boolean): Promise<void> {
  const one = !emptying && tasks.length === 1 ? tasks[0]! : null;
  const answer = await ask({
    title: one ? t('bin.foreverTitle', { title: one.title || t('taskRow.untitled') }) : t('bin.foreverManyTitle', { count: tasks.length }),
    message: one ? t('bin.foreverHint') : t('bin.foreverHintMany'),
    confirmLabel: t('bin.deleteForever'),
    danger: true,
  });
  if (answer === false) return;
  store.getState().deleteForever(tasks.map((task) => task.id));
  uiStore.getState().showToast(t('bin.deletedForGood'));
}

/** The tasks deleted in the last days, to restore or delete for good. */
export function BinView() {
  const tasks = useVesk((s) => s.tasks);
  const lists = useVesk((s) => s.lists);
  const now = useNow();
  const binned = useMemo(() => binnedTasks(tasks, now), [tasks, now]);
  // Drawn in steps as the list page's rows are: a month of deletions can run to thousands.
  const groups = useMemo(() => [{ key: 'bin', tasks: binned }], [binned]);
  const { drawn, showMore } = useShowMore(groups, 'bin');
  const shown = binned.slice(0, drawn('bin'));

  return (
    <main className="page page--bin" data-page="bin">
      <header className="task-list__header">
        <DrawerButton />
        <h1 className="task-list__title">{t('bin.title')}</h1>
        {binned.length > 0 && <span className="task-list__count">{binned.length}</span>}
        <span className="task-list__spacer" />
        {binned.length > 1 && (
          <button type="button" className="btn" onClick={() => restoreAll(binned)}>
            {t('bin.restoreAll')}
          </button>
        )}
        {binned.length > 0 && (
          <button type="button" className="btn btn--danger" onClick={() => void deleteForever(binned, true)}>
            {t('bin.emptyBin')}
          </button>
        )}
      </header>
      <p className="bin__hint">{t('bin.hint')}</p>
      {binned.length === 0 ? (
        <p className="task-list__empty">{t('bin.empty')}</p>
      ) : (
        <ul className="bin__rows" aria-label={t('bin.title')}>
          {shown.map((task) => {
            const files = task.attachments?.length ?? 0;
            const facts = [
              binListName(task, lists) ?? t('common.inbox'),
              t('bin.deleted', { date: formatDateShort(todayStr(task.binnedAt ?? now), now) }),
              t('bin.daysLeft', { count: binDaysLeft(task, now) }),
              ...(files > 0 ? [t('bin.files', { count: files })] : []),
            ];
            const title = task.title || t('taskRow.untitled');
            return (
              <li key={task.id} className="bin__row" aria-label={title}>
                <div className="bin__text">
                  <span className="bin__title">{title}</span>
                  <span className="bin__facts">{facts.join(' · ')}</span>
                </div>
                <button type="button" className="btn" onClick={() => restore(task)} aria-label={t('bin.restoreNamed', { title })}>
                  {t('bin.restore')}
                </button>
                <IconButton label={t('bin.deleteForeverNamed', { title })} icon={Trash2} className="icon-btn--danger" onClick={() => void deleteForever([task], false)} />
              </li>
            );
          })}
        </ul>
      )}
      <ShowMoreButton hidden={binned.length - shown.length} onClick={() => showMore('bin')} />
    </main>
  );
}
