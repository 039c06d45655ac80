import { useMemo } from 'react';
import { t } from '../../i18n';
import { REPEAT_HEALTH_MIN_DONE, describeRecurrence, liveTasks, repeatHealth, type Task } from '../../model';
import { store, useVesk } from '../../store';

/** How a repeating task has been kept, and a better rhythm when the record suggests one. */
export function RepeatHealthNote({ task, now, showToast, mayEdit }: { readonly task: Task; readonly now: number; readonly showToast: (text: string) => void; readonly mayEdit: boolean }) {
  const taskMap = useVesk((s) => s.tasks);
  const health = useMemo(() => repeatHealth(task, liveTasks({ tasks: taskMap }), now), [task, taskMap, now]);
  if (!health || health.done < REPEAT_HEALTH_MIN_DONE) return null;
  const offer = mayEdit && health.suggestion && health.suggestionKey && health.suggestionKey !== task.repeatOfferDeclined ? health.suggestion : null;
  return (
    <div className="hint">
      <p className="hint">{t('detail.onTime', { onTime: health.onTime, count: health.done })}</p>
      {offer && health.everyDays !== null && (
        <p className="hint">
          {t('detail.aboutEvery', { count: health.everyDays })} {t('detail.changeRepeatTo', { rule: describeRecurrence(offer) })}{' '}
          <button
            type="button"
            className="link-button"
            onClick={() => {
              store.getState().updateTask(task.id, { recurrence: offer, repeatOfferDeclined: undefined });
              showToast(t('detail.nowRepeats', { rule: describeRecurrence(offer) }));
            }}
          >
            {t('detail.change')}
          </button>{' '}
          <button type="button" className="link-button" onClick={() => store.getState().updateTask(task.id, { repeatOfferDeclined: health.suggestionKey! })}>
            {t('detail.keepIt')}
          </button>
        </p>
      )}
    </div>
  );
}
