import { Plus, RotateCcw, Share2, Users } from 'lucide-react';
import { Suspense, useMemo, useState, type CSSProperties } from 'react';
import { t } from '../i18n';
import { bucketIdeas, bucketItems, type List } from '../model';
import { DrawerButton, pageLinks, uiStore, useNow } from '../shell';
import { store, useVesk } from '../store';
import { IconButton, useArrange } from '../ui';
import { BucketDialog, type BucketDraftStart } from './BucketDialog';
import { bucketLine, trophyLine } from './bucketCards';
import { cardStep, steppedOrder } from './cardKeys';
import { PhotoThumb } from './PhotoField';
import './goals.css';

type Editing = { readonly start: BucketDraftStart | null } | null;

const showItem = (item: List) => uiStore.getState().setView({ kind: 'list', id: item.id });

/** The bucket list: the open items as cards in their order, then a shelf of those ticked off. */
export function BucketView() {
  const lists = useVesk((s) => s.lists);
  const tasks = useVesk((s) => s.tasks);
  const now = useNow();
  const [editing, setEditing] = useState<Editing>(null);
  const [sharing, setSharing] = useState<string | null>(null);
  const { open, done } = useMemo(() => bucketItems(lists.values()), [lists]);
  const ids = open.map((item) => item.id);
  const { grip, over, dragging } = useArrange('bucket', ids, (order) => store.getState().arrangeBucket(order));
  const add = (start: BucketDraftStart | null) => setEditing({ start });
  const { CelebrationShare } = pageLinks();

  return (
    <main className="page goal-page" data-page="bucket">
      <header className="goal-page__header">
        <DrawerButton />
        <h1>{t('common.bucketList')}</h1>
        {open.length > 0 && <span className="goal-page__count">{open.length}</span>}
        <span className="goal-page__spacer" />
        <button type="button" className="btn btn--primary" onClick={() => add(null)}>
          <Plus size={16} aria-hidden />
          {t('bucket.add')}
        </button>
      </header>
      {open.length === 0 && done.length === 0 ? (
        <div className="goal-empty">
          <p className="goal-empty__title">{t('bucket.emptyTitle')}</p>
          <p className="hint">{t('bucket.empty.body')}</p>
          <h2 className="goal-page__section">{t('bucket.ideas')}</h2>
          <ul className="bk-ideas">
            {bucketIdeas.map((idea) => (
              <li key={idea.key}>
                <button type="button" className="chip" onClick={() => add({ title: t(idea.key), icon: idea.icon })}>
                  <span aria-hidden>{idea.icon}</span> {t(idea.key)}
                </button>
              </li>
            ))}
            <li>
              <button type="button" className="chip" onClick={() => add(null)}>
                {t('bucket.writeOwn')}
              </button>
            </li>
          </ul>
        </div>
      ) : (
        <ul className="bk-grid">
          {open.map((item) => {
            const photo = item.bucketPhoto !== undefined && item.bucketPhoto !== null;
            const handle = grip(item.id, item.name);
            const className = ['bk', photo && 'bk--photo', over === `bucket:${item.id}` && dragging !== item.id && 'bk--over'].filter(Boolean).join(' ');
            return (
              <li key={item.id} data-drop-target={`bucket:${item.id}`}>
                <button
                  type="button"
                  className={className}
                  style={{ '--bk': item.color } as CSSProperties}
                  {...(handle ? { onPointerDown: handle.onPointerDown, onDragStart: handle.onDragStart } : {})}
                  onClick={() => showItem(item)}
                  onKeyDown={(e) => {
                    const step = cardStep(e);
                    if (step === null) return;
                    e.preventDefault();
                    const order = steppedOrder(ids, item.id, step);
                    if (order) store.getState().arrangeBucket(order);
                  }}
                >
                  {photo && <PhotoThumb image={item.bucketPhoto} className="bk__photo" />}
                  {!photo && (
                    <span className="bk__icon" aria-hidden>
                      {item.icon}
                    </span>
                  )}
                  {item.shareId && <Users className="bk__shared" size={14} aria-label={t('bucket.shared')} />}
                  <span className="bk__title">
                    {photo && <span aria-hidden>{item.icon} </span>}
                    {item.name}
                  </span>
                  <span className="bk__line">{bucketLine(item, tasks.values(), now)}</span>
                </button>
              </li>
            );
          })}
        </ul>
      )}
      {done.length > 0 && (
        <section aria-labelledby="bk-done">
          <h2 className="goal-page__section" id="bk-done">
            {t('bucket.tickedOff')}
          </h2>
          <ul className="bk-shelf">
            {done.map((item) => (
              <li key={item.id}>
                <button type="button" className="bk-trophy" style={{ '--bk': item.color } as CSSProperties} onClick={() => showItem(item)}>
                  <span className="bk-trophy__face">
                    <PhotoThumb image={item.bucketPhoto} className="bk-trophy__photo" />
                    <span aria-hidden>{item.icon}</span>
                  </span>
                  <span className="bk-trophy__name">{item.name}</span>
                  <span className="bk-trophy__line">{trophyLine(item, now)}</span>
                </button>
                <div className="bk-trophy__actions">
                  <button type="button" className="btn bk-trophy__postcard" aria-label={`${t('bucket.postcard.make')}: ${item.name}`} onClick={() => void pageLinks().bucketPostcard(item.id)}>
                    {t('bucket.postcard.make')}
                  </button>
                  <IconButton label={t('goals.shelf.again', { title: item.name })} icon={RotateCcw} iconSize={14} onClick={() => pageLinks().showCelebration('bucket', item.id)} />
                  <IconButton label={t('goals.shelf.share', { title: item.name })} icon={Share2} iconSize={14} onClick={() => setSharing(item.id)} />
                </div>
              </li>
            ))}
          </ul>
        </section>
      )}
      <BucketDialog open={editing !== null} item={null} start={editing?.start ?? null} onClose={() => setEditing(null)} />
      {sharing && (
        <Suspense fallback={null}>
          <CelebrationShare kind="bucket" id={sharing} onClose={() => setSharing(null)} />
        </Suspense>
      )}
    </main>
  );
}
