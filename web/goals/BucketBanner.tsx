import { ArrowLeft, Check, RotateCcw, Share2, Target } from 'lucide-react';
import { Suspense, useMemo, useState, type CSSProperties } from 'react';
import { t } from '../i18n';
import { bucketGoals, bucketSteps, todayStr, type Goal, type List } from '../model';
import { pageLinks, uiStore, useNow, type GoalsIntent } from '../shell';
import { store, useVesk } from '../store';
import { BucketDialog } from './BucketDialog';
import { bucketLine } from './bucketCards';
import { describeGoalProgress } from './describe';
import { PhotoThumb } from './PhotoField';
import { computeGoalProgress } from './progress';
import { TickOffDialog } from './TickOffDialog';
import { planningYear } from './yearPlan';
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

/** The year a resolution's page opens on: the one it starts in. */
function startYearOf(goal: Goal): number {
  return Number(goal.startDate.slice(0, 4));
}

/** "Make it a resolution": a new resolution named after the item, in the year being planned, else this one. */
export function resolutionIntent(item: Pick<List, 'id' | 'name'>, now: number): GoalsIntent {
  return { year: planningYear(now) ?? Number(todayStr(now).slice(0, 4)), title: item.name, bucketId: item.id };
}

/** The top of a bucket item's task list: what it is, why, how far along, and what can be done with it. */
export function BucketBanner({ list }: { readonly list: List }) {
  const tasks = useVesk((s) => s.tasks);
  const goals = useVesk((s) => s.goals);
  const roles = useVesk((s) => s.shareRoles);
  const now = useNow();
  const [dialog, setDialog] = useState<'edit' | 'tick' | null>(null);
  const [sharing, setSharing] = useState(false);
  const { CelebrationShare } = pageLinks();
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
            <>
              <button type="button" className="btn" onClick={() => setSharing(true)}>
                <Share2 size={16} aria-hidden />
                {t('celebrate.share')}
              </button>
              <button type="button" className="btn" onClick={() => void pageLinks().bucketPostcard(list.id)}>
                {t('bucket.postcard.make')}
              </button>
              <button type="button" className="btn" onClick={() => pageLinks().showCelebration('bucket', list.id)}>
                <RotateCcw size={16} aria-hidden />
                {t('celebrate.again')}
              </button>
              <button type="button" className="btn" onClick={() => store.getState().reopenBucket(list.id)}>
                {t('bucket.backToSomeDay')}
              </button>
            </>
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
          {!ticked && (
            <button type="button" className="btn" onClick={() => uiStore.getState().openGoals(resolutionIntent(list, now))}>
              <Target size={16} aria-hidden />
              {t('bucket.makeResolution')}
            </button>
          )}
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
                  <button type="button" className="bk-banner__goal goal-row-button" onClick={() => uiStore.getState().openGoals({ year: startYearOf(goal) })}>
                    <span aria-hidden>{goal.icon}</span> {goal.title} {progress.finished && <Check size={14} aria-label={t('goals.progress.done')} />}
                    <span className="hint"> {describeGoalProgress(progress)}</span>
                  </button>
                </li>
              );
            })}
          </ul>
        </section>
      )}
      {dialog === 'edit' && <BucketDialog open item={list} onClose={() => setDialog(null)} />}
      {dialog === 'tick' && <TickOffDialog item={list} openSteps={steps.open.length} onClose={() => setDialog(null)} />}
      {sharing && (
        <Suspense fallback={null}>
          <CelebrationShare kind="bucket" id={list.id} onClose={() => setSharing(false)} />
        </Suspense>
      )}
    </section>
  );
}
