import { useCallback, useState } from 'react';
import { t } from '../i18n';
import { usePhotoUrl } from '../sharing';
import { drawGoalCard } from './cards';
import { GOAL_CARD_SIZES, type CardShape, type Celebration } from './celebrations';
import { CardPreview, ShareCardPreview, useLoadedPhoto } from './ShareCardPreview';

/** The share picture of a celebration in its dialog: the shape to draw, the picture, and saving it. */
export function CelebrationShareCard({ celebration, onClose }: { readonly celebration: Celebration; readonly onClose: () => void }) {
  const [shape, setShape] = useState<CardShape>('feed');
  const photo = useLoadedPhoto(usePhotoUrl(celebration.photo));
  const draw = useCallback((canvas: HTMLCanvasElement) => drawGoalCard(canvas, celebration.card, shape, photo ?? null), [celebration.card, shape, photo]);
  const { card } = celebration;
  const label = [card.eyebrow, card.title, card.cheer, card.amount, card.timing, card.quote ?? '', ...card.stats.map((s) => `${s.value} ${s.label}`)].filter(Boolean).join(', ');
  return (
    <ShareCardPreview open title={celebration.shareTitle} hint={celebration.shareHint} onClose={onClose}>
      <div className="share-card__shapes" role="radiogroup" aria-label={t('celebrate.shape')}>
        {(Object.keys(GOAL_CARD_SIZES) as CardShape[]).map((s) => (
          <label key={s} className="share-card__shape">
            <input type="radio" name="card-shape" checked={shape === s} onChange={() => setShape(s)} />
            {t(s === 'feed' ? 'celebrate.feed' : 'celebrate.story')}
          </label>
        ))}
      </div>
      <CardPreview draw={draw} label={label} fileName={celebration.fileName(shape)} title={celebration.shareTitle} waiting={photo === undefined} />
    </ShareCardPreview>
  );
}
