import { Plus } from 'lucide-react';
import { useMemo, useState, type CSSProperties } from 'react';
import { t } from '../i18n';
import { COUNTDOWN_ORDERS, SETTINGS_ID, countdownOrderOf, daysUntilCountdown, sortCountdowns, type Countdown, type CountdownOrder } from '../model';
import { DrawerButton, useNow } from '../shell';
import { store, useVesk } from '../store';
import { useDragDrop } from '../ui';
import { cardStep } from './cardKeys';
import { countdownCard } from './countdownCards';
import { CountdownEditor } from './CountdownEditor';
import { PhotoThumb } from './PhotoField';
import './goals.css';

const ORDER_LABEL: Readonly<Record<CountdownOrder, string>> = {
  soonest: 'countdown.order.soonest',
  manual: 'countdown.order.manual',
  newest: 'countdown.order.newest',
};

type Editing = { readonly countdown: Countdown | null } | null;

function CountdownCardView({
  countdown,
  now,
  grip,
  over,
  onOpen,
  onMove,
}: {
  readonly countdown: Countdown;
  readonly now: number;
  readonly grip: ReturnType<ReturnType<typeof useDragDrop>['dragHandle']>;
  readonly over: boolean;
  readonly onOpen: () => void;
  readonly onMove: (step: -1 | 1) => void;
}) {
  const card = countdownCard(countdown, now);
  const photo = countdown.image !== undefined && countdown.image !== null;
  const className = ['cd', card.days === 0 && 'cd--today', card.days < 0 && 'cd--past', photo && 'cd--photo', over && 'cd--over'].filter(Boolean).join(' ');
  return (
    <li className="cd-grid__item" data-drop-target={`before:${countdown.id}`}>
      <button
        type="button"
        className={className}
        style={{ '--cd': countdown.color } as CSSProperties}
        {...grip}
        onClick={onOpen}
        onKeyDown={(e) => {
          const step = cardStep(e);
          if (step === null) return;
          e.preventDefault();
          onMove(step);
        }}
      >
        {photo && <PhotoThumb image={countdown.image} className="cd__photo" />}
        <span className="cd__icon" aria-hidden>
          {countdown.icon}
        </span>
        <span className="cd__title">{countdown.title}</span>
        <span className="cd__figure">
          <b>{card.figure}</b> {card.unit && <span className="cd__unit">{card.unit}</span>}
        </span>
        <span className="cd__date">{card.dateLine}</span>
      </button>
    </li>
  );
}

/** The countdown page: the coming dates as cards in the chosen order, then the past ones. */
export function CountdownView() {
  const countdowns = useVesk((s) => s.countdowns);
  const order = countdownOrderOf(useVesk((s) => s.settings.get(SETTINGS_ID)?.countdownOrder));
  const now = useNow();
  const [editing, setEditing] = useState<Editing>(null);
  const shown = useMemo(() => sortCountdowns(countdowns.values(), now, order), [countdowns, now, order]);
  const upcoming = shown.filter((c) => daysUntilCountdown(c, now) >= 0);
  const past = shown.filter((c) => daysUntilCountdown(c, now) < 0);
  const { over, dragHandle } = useDragDrop({
    accepts: (_id, target) => target.startsWith('before:'),
    onDrop(id, target) {
      const before = target.target.slice('before:'.length);
      if (before !== id) store.getState().reorderCountdown(id, before === 'end' ? null : before);
    },
  });
  const move = (c: Countdown, step: -1 | 1) => {
    const i = shown.indexOf(c);
    const target = step < 0 ? shown[i - 1] : shown[i + 2];
    if (step < 0 && !target) return;
    if (step > 0 && i + 1 >= shown.length) return;
    store.getState().reorderCountdown(c.id, target?.id ?? null);
  };
  const open = (countdown: Countdown | null) => setEditing({ countdown });

  const grid = (list: readonly Countdown[], last: boolean) => (
    <ul className="cd-grid">
      {list.map((c) => (
        <CountdownCardView key={c.id} countdown={c} now={now} grip={dragHandle(c.id, c.title)} over={over === `before:${c.id}`} onOpen={() => open(c)} onMove={(step) => move(c, step)} />
      ))}
      {last && <li className={over === 'before:end' ? 'cd-grid__end cd-grid__end--over' : 'cd-grid__end'} data-drop-target="before:end" aria-hidden />}
    </ul>
  );

  return (
    <main className="page goal-page" data-page="countdown">
      <header className="goal-page__header">
        <DrawerButton />
        <h1>{t('countdown.title')}</h1>
        {upcoming.length > 0 && <span className="goal-page__count">{upcoming.length}</span>}
        <span className="goal-page__spacer" />
        {shown.length >= 2 && (
          <label className="goal-page__order" title={t('countdown.order.dragHint')}>
            <span>{t('countdown.order')}</span>
            <select className="field" value={order} onChange={(e) => store.getState().updateSettings({ countdownOrder: e.target.value })}>
              {COUNTDOWN_ORDERS.map((o) => (
                <option key={o} value={o}>
                  {t(ORDER_LABEL[o])}
                </option>
              ))}
            </select>
          </label>
        )}
        <button type="button" className="btn btn--primary" onClick={() => open(null)}>
          <Plus size={16} aria-hidden />
          {t('countdown.new')}
        </button>
      </header>
      {shown.length === 0 ? (
        <div className="goal-empty">
          <p className="goal-empty__title">{t('countdown.empty')}</p>
          <p className="hint">{t('countdown.addDatesYouLookForwardTo')}</p>
          <button type="button" className="btn btn--primary" onClick={() => open(null)}>
            {t('countdown.addDate')}
          </button>
        </div>
      ) : (
        <>
          {grid(upcoming, past.length === 0)}
          {past.length > 0 && (
            <section aria-labelledby="cd-past">
              <h2 className="goal-page__section" id="cd-past">
                {t('countdown.past')}
              </h2>
              {grid(past, true)}
            </section>
          )}
        </>
      )}
      <CountdownEditor open={editing !== null} countdown={editing?.countdown ?? null} onClose={() => setEditing(null)} />
    </main>
  );
}
