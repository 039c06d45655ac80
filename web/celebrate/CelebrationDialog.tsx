import { useEffect, useLayoutEffect, useRef, useState, type CSSProperties, type KeyboardEvent } from 'react';
import { t } from '../i18n';
import { cleanFinishNote, FINISH_NOTE_MAX } from '../model';
import { usePhotoUrl } from '../sharing';
import { ModalDialog, prefersReducedMotion, uiStore } from '../shell';
import { store } from '../store';
import { knownResolutionsFinished } from './achievementFacts';
import { appIcon, appIconName, appIconUrl } from './appIcons';
import { burstConfetti, readyBursts } from './burst';
import { offersTrophyIcon, type Celebration } from './celebrations';
import { CelebrationShareCard } from './CelebrationShare';
import { celebrateReaders } from './readers';
import { computeXp, levelForXp } from './xp';
import './celebrate.css';

const SKY_LIGHTS = 34;
/** How late a burst may start on a busy machine and still find its canvas on the page. */
const BURST_LATENESS_MS = 1_000;
/** The bursts at the ring: when, after opening, and how strong. */
const OPENING_BURSTS: readonly (readonly [number, number])[] = [
  [650, 3],
  [1500, 2.4],
];

/** The small lights of the dialog's sky, spread by fixed steps so they never clump. */
function Sky() {
  return (
    <div className="celebrate__sky" aria-hidden>
      {Array.from({ length: SKY_LIGHTS }, (_, i) => {
        const size = 3 + 2 * (i % 4);
        const style = {
          left: `${(37 * i) % 100}%`,
          top: `${(61 * i) % 100}%`,
          width: size,
          height: size,
          animationDelay: `${(i % 7) * 0.6}s`,
          animationDuration: `${7 + 2 * (i % 5)}s`,
        } as CSSProperties;
        return <span key={i} className={i % 5 === 0 ? 'celebrate__light celebrate__light--gold' : 'celebrate__light'} style={style} />;
      })}
    </div>
  );
}

/** Where the XP bar starts and ends, and what its label says. */
export function xpBar(celebrationXp: number, now: number): { label: string; from: number; to: number } {
  const xp = computeXp(store.getState(), now);
  const before = Math.max(0, xp.xp - celebrationXp);
  const levelUp = levelForXp(before) < xp.level;
  const from = levelUp ? 0 : xp.levelSpan === 0 ? 1 : Math.max(0, (xp.levelXp - celebrationXp) / xp.levelSpan);
  return { label: t(levelUp ? 'celebrate.levelUp' : 'celebrate.level', { level: xp.level }), from, to: xp.progress };
}

function XpBar({ celebration }: { readonly celebration: Celebration }) {
  const [bar] = useState(() => xpBar(celebration.xp, Date.now()));
  const [width, setWidth] = useState(prefersReducedMotion() ? bar.to : bar.from);
  useEffect(() => {
    const frame = requestAnimationFrame(() => setWidth(bar.to));
    return () => cancelAnimationFrame(frame);
  }, [bar.to]);
  return (
    <div className="celebrate__xp">
      <span className="celebrate__xp-label">{bar.label}</span>
      <div className="celebrate__xp-track" role="progressbar" aria-label={bar.label} aria-valuemin={0} aria-valuemax={100} aria-valuenow={Math.round(bar.to * 100)}>
        <div className="celebrate__xp-fill" style={{ width: `${Math.round(width * 1000) / 10}%` }} />
      </div>
    </div>
  );
}

function TrophyOffer({ onChoose }: { readonly onChoose: () => void }) {
  const trophy = appIcon('trophy');
  return (
    <button type="button" className="btn celebrate__icon-offer" title={t('celebrate.iconUnlockedHint')} onClick={onChoose}>
      <img src={appIconUrl(trophy.id, 64)} alt="" width={32} height={32} />
      {t('celebrate.iconUnlocked', { name: appIconName(trophy) })}
    </button>
  );
}

/** The finish note: shown as a quote that can be edited, or a button that starts it. */
function FinishNote({ goalId, quote, editing, setEditing }: { readonly goalId: string; readonly quote: string | null; readonly editing: boolean; readonly setEditing: (on: boolean) => void }) {
  const [draft, setDraft] = useState(quote ?? '');
  const save = () => {
    const note = cleanFinishNote(draft);
    if (note !== quote) store.getState().updateGoal(goalId, { finishNote: note });
    setEditing(false);
  };
  const onKeyDown = (e: KeyboardEvent<HTMLInputElement>) => {
    if (e.key === 'Enter') {
      e.preventDefault();
      save();
    } else if (e.key === 'Escape') {
      // Only the editing ends; the dialog stays.
      e.preventDefault();
      e.stopPropagation();
      setDraft(quote ?? '');
      setEditing(false);
    }
  };
  if (editing)
    return (
      <input
        className="celebrate__note-input"
        autoFocus
        aria-label={t('celebrate.noteLabel')}
        placeholder={t('celebrate.notePlaceholder')}
        maxLength={FINISH_NOTE_MAX}
        value={draft}
        onChange={(e) => setDraft(e.target.value)}
        onKeyDown={onKeyDown}
        onBlur={save}
      />
    );
  if (quote)
    return (
      <button type="button" className="celebrate__quote" aria-label={`${t('celebrate.editNote')}: ${quote}`} onClick={() => setEditing(true)}>
        “{quote}”
      </button>
    );
  return (
    <button type="button" className="btn celebrate__feel" onClick={() => setEditing(true)}>
      {t('celebrate.howDoesItFeel')}
    </button>
  );
}

export interface CelebrationDialogProps {
  readonly celebration: Celebration;
  readonly onClose: () => void;
}

/** The full celebration of a finished resolution or ticked-off bucket-list item. */
export function CelebrationDialog({ celebration, onClose }: CelebrationDialogProps) {
  const ring = useRef<HTMLDivElement>(null);
  const doneButton = useRef<HTMLButtonElement>(null);
  const [editing, setEditing] = useState(false);
  const [sharing, setSharing] = useState(false);
  const photoUrl = usePhotoUrl(celebration.photo);
  const [trophy] = useState(() => offersTrophyIcon(celebration, knownResolutionsFinished()));

  // The bursts' canvas goes on the page in the frame that shows the dialog, which pays for a change
  // of what is on the page once whatever changed: the bursts then draw on it without that cost.
  // Held until the last burst is due, with room for a busy machine.
  useLayoutEffect(() => readyBursts(OPENING_BURSTS.at(-1)![0] + BURST_LATENESS_MS), []);

  useEffect(() => {
    // The dialog gives the focus to its first control (the close button); "Done" is the one to take it.
    doneButton.current?.focus();
    celebrateReaders().playFanfare();
    const timers = OPENING_BURSTS.map(([after, intensity]) =>
      setTimeout(() => {
        const box = ring.current?.getBoundingClientRect();
        burstConfetti(intensity, box ? { x: box.left + box.width / 2, y: box.top + box.height / 2 } : undefined);
      }, after),
    );
    return () => timers.forEach(clearTimeout);
  }, []);

  const close = () => {
    // Closing while the note is open keeps what was typed: the field's blur saves it.
    if (editing && document.activeElement instanceof HTMLInputElement) document.activeElement.blur();
    onClose();
  };
  const goTowards = () => {
    if (!celebration.towards) return;
    uiStore.getState().setView({ kind: 'list', id: celebration.towards.id });
    close();
  };
  const chooseIcon = () => {
    close();
    uiStore.getState().setSettingsOpen(true, 'theme');
  };

  return (
    <>
      <ModalDialog open title={celebration.title} onClose={close} className="celebrate">
        <Sky />
        <div className="celebrate__body">
          <div className="celebrate__ring" ref={ring}>
            <svg viewBox="0 0 120 120" aria-hidden>
              <circle className="celebrate__track" cx="60" cy="60" r="54" />
              <circle className="celebrate__arc" cx="60" cy="60" r="54" />
            </svg>
            {photoUrl ? <img className="celebrate__photo" src={photoUrl} alt="" /> : <span className="celebrate__icon">{celebration.icon}</span>}
          </div>
          <p className="celebrate__eyebrow">{celebration.eyebrow}</p>
          <p className="celebrate__title">
            <mark>{celebration.title}</mark>
          </p>
          <p className="celebrate__line">
            <strong>{t('celebrate.youDidIt')}</strong> {celebration.line}
          </p>
          {celebration.kind === 'goal' ? (
            <FinishNote goalId={celebration.id} quote={celebration.quote} editing={editing} setEditing={setEditing} />
          ) : (
            celebration.quote && <p className="celebrate__quote">“{celebration.quote}”</p>
          )}
          <dl className="celebrate__stats">
            {celebration.stats.map((s) => (
              <div key={s.label} className="celebrate__stat">
                <dt>{s.label}</dt>
                <dd>{s.value}</dd>
              </div>
            ))}
          </dl>
          <XpBar celebration={celebration} />
          {celebration.span && <p className="celebrate__span">{celebration.span}</p>}
          {celebration.towards && (
            <button type="button" className="btn celebrate__towards" title={t('celebrate.towardsHint')} onClick={goTowards}>
              {t('celebrate.towards', { title: celebration.towards.title })}
            </button>
          )}
          {trophy && <TrophyOffer onChoose={chooseIcon} />}
          <div className="celebrate__buttons">
            <button type="button" className="btn" onClick={() => setSharing(true)}>
              {t('celebrate.share')}
            </button>
            <button ref={doneButton} type="button" className="btn btn--primary" onClick={close}>
              {t('celebrate.done')}
            </button>
          </div>
        </div>
      </ModalDialog>
      {sharing && <CelebrationShareCard celebration={celebration} onClose={() => setSharing(false)} />}
    </>
  );
}
