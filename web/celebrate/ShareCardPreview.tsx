import { useEffect, useRef, useState } from 'react';
import { t } from '../i18n';
import { ModalDialog, uiStore } from '../shell';
import { canShareCard, saveCard, shareCard } from './cards';

export interface CardPreviewProps {
  /** Draws the picture on the canvas; called again when it changes. */
  readonly draw: (canvas: HTMLCanvasElement) => void;
  /** The picture's texts, read out in its place. */
  readonly label: string;
  readonly fileName: string;
  readonly title: string;
  /** Set while what the picture needs (its photo) is still loading. */
  readonly waiting?: boolean;
}

/** A drawn share picture with its save (and, where the system offers it, share) button. */
export function CardPreview({ draw, label, fileName, title, waiting = false }: CardPreviewProps) {
  const canvas = useRef<HTMLCanvasElement>(null);
  const [busy, setBusy] = useState(false);

  useEffect(() => {
    if (canvas.current && !waiting) draw(canvas.current);
  }, [draw, waiting]);

  const run = (action: (c: HTMLCanvasElement) => Promise<unknown>) => {
    const c = canvas.current;
    if (!c || busy) return;
    setBusy(true);
    action(c)
      .catch(() => uiStore.getState().showToast(t('card.failed')))
      .finally(() => setBusy(false));
  };
  const save = () =>
    run(async (c) => {
      if (await saveCard(c, fileName)) uiStore.getState().showToast(t('card.saved'));
    });

  return (
    <div className="share-card">
      <canvas ref={canvas} className="share-card__canvas" role="img" aria-label={label} />
      <div className="share-card__buttons">
        <button type="button" className="btn btn--primary" disabled={busy || waiting} onClick={save}>
          {t('card.save')}
        </button>
        {canShareCard() && (
          <button type="button" className="btn" disabled={busy || waiting} onClick={() => run((c) => shareCard(c, fileName, title))}>
            {t('card.shareButton')}
          </button>
        )}
      </div>
    </div>
  );
}

/** A photo decoded for drawing: undefined while loading, null when there is none or it would not load. */
export function useLoadedPhoto(url: string | null): HTMLImageElement | null | undefined {
  const [loaded, setLoaded] = useState<{ url: string | null; image: HTMLImageElement | null } | null>(null);
  useEffect(() => {
    if (!url) return;
    let live = true;
    const image = new Image();
    image.onload = () => live && setLoaded({ url, image });
    image.onerror = () => live && setLoaded({ url, image: null });
    image.src = url;
    return () => {
      live = false;
    };
  }, [url]);
  if (!url) return null;
  return loaded?.url === url ? loaded.image : undefined;
}

export interface ShareCardPreviewProps {
  readonly open: boolean;
  readonly title: string;
  readonly hint: string;
  readonly onClose: () => void;
  readonly children: React.ReactNode;
}

/** The dialog around a share picture. */
export function ShareCardPreview({ open, title, hint, onClose, children }: ShareCardPreviewProps) {
  return (
    <ModalDialog open={open} title={title} width={460} onClose={onClose} className="share-card-dialog">
      {children}
      <p className="hint">{hint}</p>
    </ModalDialog>
  );
}
