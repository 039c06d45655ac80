import { ArrowLeft, Check } from 'lucide-react';
import { useMemo, useState, type CSSProperties } from 'react';
import { t } from '../i18n';
import { bucketGoals, bucketSteps, type List } from '../model';
import { uiStore, useNow } from '../shell';
import { store, useVesk } from '../store';
import { BucketDialog } from './BucketDialog';
import { bucketLine } from './bucketCards';
import { describeGoalProgress } from './describe';
import { PhotoThumb } from './PhotoField';
import { computeGoalProgress } from './progress';
import { TickOffDialog } from './TickOffDialog';
import './goals.css';

/** Back to the bucket list, in place of a bucket item's title. */
export function BucketBack() {
  return (
    <button type="button" className="bk-back" onClick={() => uiStore.getState().setPage('bucket')}>
      <ArrowLeft size={16} aria-hidden />
      {t('common.bucketList')}
    </button>
  );
}

/** The top of a bucket item's task list: what it is, why, how far along, and what can be done with it. */
export function BucketBanner({ list }: { readonly list: List }) {
  const tasks = useVesk((s) => s.tasks);
  const goals = useVesk((s) => s.goals);
  const roles = useVesk((s) => s.shareRoles);
  const now = useNow();
  const [dialog, setDialog] = useState<'edit' | 'tick' | null>(null);
  const steps = useMemo(() => bucketSteps(list, tasks.values()), [list, tasks]);
  const towards = useMemo(() => bucketGoals(goals.values(), list.id), [goals, list.id]);
  const canEdit = !list.shareId || roles.get(list.shareId) !== 'viewer';
  const ticked = typeof list.bucketDoneAt === 'number';
  const photo = list.bucketPhoto !== undefined && list.bucketPhoto !== null;

  return (
    <section className={photo ? 'bk-banner bk-banner--photo' : 'bk-banner'} style={{ '--bk': list.color } as CSSProperties} aria-label={list.name}>
      <div className="bk-banner__face">
        {photo ? (
          <PhotoThumb image={list.bucketPhoto} className="bk-banner__photo" />
        ) : (
          <span className="bk-banner__icon" aria-hidden>
            {list.icon}
          </span>
        )}
        <div className="bk-banner__words">
          <h2 className="bk-banner__name">{list.name}</h2>
          {list.bucketNote && <p className="bk-banner__note">{list.bucketNote}</p>}
          <p className="bk-banner__line">{bucketLine(list, tasks.values(), now)}</p>
          {ticked && list.bucketMemory && <blockquote className="bk-banner__memory">{list.bucketMemory}</blockquote>}
        </div>
      </div>
      {canEdit && (
        <div className="bk-banner__actions">
          {ticked ? (
            <button type="button" className="btn" onClick={() => store.getState().reopenBucket(list.id)}>
              {t('bucket.backToSomeDay')}
            </button>
          ) : (
            <button type="button" className="btn btn--primary" onClick={() => setDialog('tick')}>
              <Check size={16} aria-hidden />
              {t('bucket.tickIt')}
            </button>
          )}
          <button type="button" className="btn" onClick={() => setDialog('edit')}>
            {t('bucket.edit')}
          </button>
          <button type="button" className="btn" onClick={() => uiStore.getState().openShare(list.id)}>
            {t(list.shareId ? 'sidebar.sharingSettings' : 'sidebar.share')}
          </button>
        </div>
      )}
      {towards.length > 0 && (
        <section className="bk-banner__goals" aria-labelledby={`bk-goals-${list.id}`}>
          <h3 id={`bk-goals-${list.id}`}>{t('bucket.towards')}</h3>
          <ul>
            {towards.map((goal) => {
              const progress = computeGoalProgress(goal, tasks, now);
              return (
                <li key={goal.id}>
                  <span aria-hidden>{goal.icon}</span> {goal.title} {progress.finished && <Check size={14} aria-label={t('goals.progress.done')} />}
                  <span className="hint"> {describeGoalProgress(progress)}</span>
                </li>
              );
            })}
          </ul>
        </section>
      )}
      {dialog === 'edit' && <BucketDialog open item={list} onClose={() => setDialog(null)} />}
      {dialog === 'tick' && <TickOffDialog item={list} openSteps={steps.open.length} onClose={() => setDialog(null)} />}
    </section>
  );
}
