// The landscape Today shows when everything for the day is done, and the card made from it.
import { useEffect, useMemo, useRef, useState } from 'react';
import { t } from '../i18n';
import { formatDateLong, todayStr } from '../model';
import { ModalDialog, uiStore, useNow, useUi } from '../shell';
import { knownLevels } from './achievementFacts';
import { saveCard } from './cards';
import { drawDoneCard } from './doneCard';
import { doneScene, doneSceneWords, type DoneScene } from './doneScene';
import './donePicture.css';

/** The file a day's card is saved as. */
export function donePictureName(today: string): string {
  return `quorvane-done-${today}.jpg`;
}

function CardDialog({
  scene,
  date,
  today,
  words,
  onClose,
}: {
  readonly scene: DoneScene;
  readonly date: string;
  readonly today: string;
  readonly words: { title: string; line: string };
  readonly onClose: () => void;
}) {
  const holder = useRef<HTMLDivElement>(null);
  const [card, setCard] = useState<HTMLCanvasElement | null>(null);
  const [saving, setSaving] = useState(false);
  useEffect(() => {
    let alive = true;
    drawDoneCard(scene, { date, ...words }).then(
      (canvas) => alive && setCard(canvas),
      () => alive && uiStore.getState().showToast(t('done.couldNotMake')),
    );
    return () => {
      alive = false;
    };
  }, [scene, date, words]);
  useEffect(() => {
    if (!card || !holder.current) return;
    card.className = 'done-card__canvas';
    card.setAttribute('role', 'img');
    card.setAttribute('aria-label', `${words.title} · ${words.line}`);
    holder.current.replaceChildren(card);
  }, [card, words]);
  const save = async () => {
    if (!card) return;
    setSaving(true);
    try {
      if (await saveCard(card, donePictureName(today))) uiStore.getState().showToast(t('done.saved'));
    } catch {
      uiStore.getState().showToast(t('done.couldNotMake'));
    } finally {
      setSaving(false);
    }
  };
  return (
    <ModalDialog open title={t('done.dialogTitle')} width={460} onClose={onClose}>
      <div className="done-card" ref={holder} aria-busy={!card} />
      <div className="done-card__actions">
        <button type="button" className="btn btn--primary" disabled={!card || saving} onClick={() => void save()}>
          {t('done.savePicture')}
        </button>
      </div>
    </ModalDialog>
  );
}

/** The done picture of today for the number of tasks done. */
export function DonePicture({ doneCount }: { readonly doneCount: number }) {
  const now = useNow();
  const today = todayStr(now);
  const seasonal = useUi((s) => s.seasonal);
  // A picture unlocked by a level reached today is today's news: the scene compares the level with
  // the one the day started at.
  const { level, startLevel } = knownLevels(now);
  const scene = useMemo(() => doneScene(today, level, startLevel, seasonal), [today, level, startLevel, seasonal]);
  const words = useMemo(() => doneSceneWords(doneCount), [doneCount]);
  const src = useMemo(() => `data:image/svg+xml;charset=utf-8,${encodeURIComponent(scene.svg)}`, [scene]);
  const [sharing, setSharing] = useState(false);
  const date = formatDateLong(today, now);
  return (
    <section className="done-picture" aria-label={words.title}>
      <img className="done-picture__scene" src={src} alt="" width={180} height={180} />
      <h2 className="done-picture__title">{words.title}</h2>
      <p className="done-picture__line">{words.line}</p>
      {scene.unlockedAt !== undefined && <p className="done-picture__new">{t('done.newPicture', { level: scene.unlockedAt })}</p>}
      <button type="button" className="btn" onClick={() => setSharing(true)}>
        {t('done.share')}
      </button>
      {sharing && <CardDialog scene={scene} date={date} today={today} words={words} onClose={() => setSharing(false)} />}
    </section>
  );
}
