import { useCallback } from 'react';
import { t } from '../i18n';
import type { ReviewCard } from '../model';
import { drawReviewCard } from './cards';
import { CardPreview, ShareCardPreview } from './ShareCardPreview';

export interface ReviewShareCardProps {
  readonly card: ReviewCard;
  readonly fileName: string;
  readonly title: string;
  readonly onClose: () => void;
}

/** A review's share picture in its dialog, with its save button, for the review page to open. */
export function ReviewShareCard({ card, fileName, title, onClose }: ReviewShareCardProps) {
  const draw = useCallback((canvas: HTMLCanvasElement) => drawReviewCard(canvas, card), [card]);
  const label = [card.eyebrow, card.range, ...card.stats.map((s) => `${s.value} ${s.label}`), ...card.goals.map((g) => `${g.title} ${g.detail}`)].join(', ');
  return (
    <ShareCardPreview open title={title} hint={t('card.hint')} onClose={onClose}>
      <CardPreview draw={draw} label={label} fileName={fileName} title={title} />
    </ShareCardPreview>
  );
}
