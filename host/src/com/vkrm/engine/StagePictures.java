package com.vkrm.engine;

import java.io.File;
import java.util.HashSet;
import java.util.Set;

/**
 * One picture of each stage of the road ({@code --stage-shots <folder>}): a while after a stage begins, once its
 * screen has settled, the frame just drawn is saved as {@code <folder>/<n>-<stage>.png}, numbered in the road's
 * order. The README's pictures are made this way (scripts/screens).
 */
final class StagePictures {
    /** The road's stages in order, with how long after its start each one is pictured (seconds of the run). */
    private static final String[] STAGES = {
        "logo scene", "check scene", "login scene", "server page", "role page", "loading scene", "game scene", "fight",
    };
    private static final double[] SETTLE = {1.0, 0.1, 0.4, 0.3, 0.3, 0.05, 2.0, 4.0};

    private final File folder;
    private final Set<String> taken = new HashSet<>();
    private String current = "";
    private double due = Double.NaN;

    StagePictures(File folder) {
        this.folder = folder;
    }

    /** After each drawn frame: the running scene's stage and the script's screen, which takes precedence. */
    void frameDrawn(double elapsed, String stage, String screen) {
        String now = stageOf(screen) >= 0 && stageOf(screen) > stageOf(stage) ? screen : stage;
        int index = stageOf(now);
        if (index < 0) {
            return;
        }
        if (!now.equals(current)) {
            current = now;
            due = taken.contains(now) ? Double.NaN : elapsed + SETTLE[index];
        }
        if (!Double.isNaN(due) && elapsed >= due) {
            String name = String.format("%d-%s.png", index + 1, now.replace(' ', '-'));
            if (GameRenderer.screenshot(new File(folder, name).getPath())) {
                System.out.println("launcher: stage picture " + name);
            }
            taken.add(now);
            due = Double.NaN;
        }
    }

    /** Whether a picture falls due by {@code elapsed}, as far as is known before the frame runs. */
    boolean dueBy(double elapsed) {
        return !Double.isNaN(due) && elapsed >= due;
    }

    private static int stageOf(String name) {
        for (int i = 0; i < STAGES.length; i++) {
            if (STAGES[i].equals(name)) {
                return i;
            }
        }
        return -1;
    }
}
